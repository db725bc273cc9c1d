#include "tests/support/OptionsDialogFixture.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/OptionsApp.h"
#include "platform/FaultInjection.h"
#include "platform/Process.h"
#include "platform/System.h"
#include "platform/WideText.h"
#include "resources/StringTable.h"
#include "resources/resource.h"

using ui::memory::ControlKind;

const char kConfigWithoutKeys[] = "; Halvo settings";
const char kTwoLanguages[] = "\"English\" \"english\"\r\n\"Deutsch\" \"german\"\r\n";

namespace {

OptionsDialogTest* g_Running = nullptr;

struct ProcessExit {
  int code;
};

void ThrowProcessExit(int code) { throw ProcessExit{code}; }

long long RecordGameStart(const WChar* program, const WChar* argument) {
  g_Running->gameStarts.push_back(GameStart{Utf8(program), Utf8(argument)});
  if (g_Running->gameStartResult == -1) errno = g_Running->gameStartError;
  return g_Running->gameStartResult;
}

ProgramState WatchRecordedGame(long long, int milliseconds, unsigned long& exitCode) {
  if (!g_Running->gameExitCode) {
    SystemSleepMilliseconds(milliseconds);
    return kProgramRunning;
  }
  exitCode = *g_Running->gameExitCode;
  return kProgramEnded;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

std::string Utf8(const ui::memory::Text& text) { return WideToUtf8(text.data(), (int)text.size()); }

std::string DialogState::Selected(int id) const {
  const ControlState& box = controls.at(id);
  if (box.selection < 0 || box.selection >= (int)box.entries.size()) return "";
  return box.entries[box.selection];
}

DialogState CaptureState(DialogSession& session) {
  DialogState state;
  ui::memory::Window& dialog = session.Dialog();
  state.caption = Utf8(dialog.text);
  state.topmost = dialog.topmost;
  state.bigIcon = dialog.bigIcon;
  state.smallIcon = dialog.smallIcon;
  for (ui::memory::Window* control : dialog.controls) {
    ControlState& copy = state.controls[control->id];
    copy.text = Utf8(control->text);
    for (const auto& entry : control->entries) copy.entries.push_back(Utf8(entry));
    copy.selection = control->selection;
    copy.check = control->check;
  }
  return state;
}

void RegisterOptionsTemplate() {
  ui::memory::RegisterTemplate(
      IDD_OPTIONS_DIALOG, W("Options"),
      {
          {IDC_ADAPTER_LABEL, ControlKind::Static, W("Adapter:")},
          {IDC_ADAPTER, ControlKind::ComboBox, nullptr},
          {IDC_RESOLUTION_LABEL, ControlKind::Static, W("Resolution:")},
          {IDC_RESOLUTION, ControlKind::ComboBox, nullptr},
          {IDC_WINDOWED, ControlKind::CheckBox, W("Windowed")},
          {IDC_VSYNC, ControlKind::CheckBox, W("*VSync")},
          {IDC_SHADOWS_LABEL, ControlKind::Static, W("Shadows:")},
          {IDC_SHADOWS, ControlKind::ComboBox, nullptr},
          {IDC_EFFECTS_LABEL, ControlKind::Static, W("Effects:")},
          {IDC_EFFECTS, ControlKind::ComboBox, nullptr},
          {IDC_NO_POST_RENDER_EFFECT, ControlKind::CheckBox, W("No PostRenderEffekt")},
          {IDC_VERTEX_PROCESSING_LABEL, ControlKind::Static, W("Vertex processing:")},
          {IDC_VERTEX_PROCESSING, ControlKind::ComboBox, nullptr},
          {IDC_FF_PIPELINE_LABEL, ControlKind::Static, W("FF-Pipeline:")},
          {IDC_FF_PIPELINE, ControlKind::ComboBox, nullptr},
          {IDC_SOUND_LABEL, ControlKind::Static, W("Sound:")},
          {IDC_SOUND, ControlKind::ComboBox, nullptr},
          {IDOK, ControlKind::Button, W("Save && &Play")},
          {IDC_SAVE_AND_QUIT, ControlKind::Button, W("Save && &Quit")},
          {IDCANCEL, ControlKind::Button, W("&Cancel")},
          {IDC_SUBTITLES, ControlKind::CheckBox, W("Subtitles")},
          {IDC_DISABLE_VIDEOS, ControlKind::CheckBox, W("Disable Videos")},
          {IDC_LANGUAGE_LABEL, ControlKind::Static, W("Language:")},
          {IDC_LANGUAGE, ControlKind::ComboBox, nullptr},
          {IDC_BEST_PERFORMANCE, ControlKind::Button, W("Best Performance Settings")},
          {IDC_HIGHEST_QUALITY, ControlKind::Button, W("Highest Quality Settings")},
      });
}

void RegisterStringTable() {
  ui::memory::SetStringTable([](int id, ui::memory::Language language) -> const WChar* {
    const StringResource* resource = FindStringResource(id);
    if (!resource) return nullptr;
    return language == ui::memory::Language::German ? resource->german : resource->english;
  });
}

StandInAdapter MakeAdapter(const std::string& name, std::vector<D3DDISPLAYMODE> modes32,
                           std::vector<D3DDISPLAYMODE> modes16) {
  StandInAdapter adapter;
  adapter.name = name;
  adapter.modes[D3DFMT_X8R8G8B8] = std::move(modes32);
  adapter.modes[D3DFMT_R5G6B5] = std::move(modes16);
  return adapter;
}

StandInAdapter StandardAdapter(const std::string& name) {
  const D3DFORMAT x = D3DFMT_X8R8G8B8, r = D3DFMT_R5G6B5;
  return MakeAdapter(name,
                     {{800, 600, 60, x},
                      {1024, 768, 60, x},
                      {1024, 768, 75, x},
                      {1024, 768, 85, x},
                      {1280, 1024, 60, x},
                      {1280, 1024, 75, x},
                      {1600, 1200, 60, x}},
                     {{800, 600, 60, r}, {1024, 768, 60, r}, {1280, 720, 60, r}});
}

void OptionsDialogTest::SetUp() {
  ui::memory::Reset();
  ui::memory::SetLanguage(ui::memory::Language::English);
  RegisterOptionsTemplate();
  RegisterStringTable();
  std::filesystem::remove_all("cfg");
  std::filesystem::remove_all("lang");
  WriteConfig(kConfigWithoutKeys);
  WriteLanguages(kTwoLanguages);
  directX.d3d.adapters = {StandardAdapter()};
  SetStartProgramHook(RecordGameStart);
  SetWaitForProgramHook(WatchRecordedGame);
  SetExitProcessHook(ThrowProcessExit);
}

void OptionsDialogTest::TearDown() {
  ClearFileFaults();
  SetStartProgramHook(nullptr);
  SetWaitForProgramHook(nullptr);
  SetCommandLineHook(nullptr);
  SetExitProcessHook(nullptr);
  ui::memory::Reset();
}

void OptionsDialogTest::ExpectOneDialogErrorBox(const std::string& text, const std::string& caption) const {
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text), text);
  EXPECT_EQ(Utf8(MessageBoxes()[0].caption), caption);
  EXPECT_EQ(MessageBoxes()[0].type, (UINT)MB_OK);
  EXPECT_TRUE(MessageBoxes()[0].hasOwner);
}

void OptionsDialogTest::WriteConfig(const std::string& bytes) {
  WriteFile(std::filesystem::path("cfg") / "game.cfg", bytes);
}

void OptionsDialogTest::WriteLanguages(const std::string& bytes) {
  WriteFile(std::filesystem::path("lang") / "languages.cfg", bytes);
}

std::string OptionsDialogTest::ReadConfig() const {
  std::ifstream in(std::filesystem::path("cfg") / "game.cfg", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string OptionsDialogTest::SavedValue(const std::string& key) const {
  std::istringstream lines(ReadConfig());
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
  }
  return "<absent>";
}

void OptionsDialogTest::Run(std::function<void(DialogSession&)> actions) {
  dialogOpened = false;
  ui::memory::SetModalScript([this, actions](DialogSession& session) {
    dialogOpened = true;
    opened = CaptureState(session);
    if (actions) actions(session);
    dialogResult = session.Ended() ? session.Dialog().result : 0;
  });
  g_Running = this;
  SetCommandLineHook(commandLine.empty() ? nullptr : commandLine.c_str());
  try {
    theApp.InitInstance();
  } catch (const ProcessExit& exit) {
    exitCode = exit.code;
  }
  g_Running = nullptr;
}

std::string OptionsDialogTest::SaveUnchanged(const std::string& config) {
  WriteConfig(config);
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  return ReadConfig();
}
