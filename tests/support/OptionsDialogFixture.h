// OptionsDialogFixture.h - runs the options program on the in-memory window system and the
// Direct3D stand-in, in a game folder of the test's own (cfg\game.cfg, lang\languages.cfg).
//
// Run() starts theApp's InitInstance; the actions play while the dialog is shown. The state of
// every control right after opening is kept in `opened`; starts of the game and the exit code
// are recorded instead of happening.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/memory/MemoryUi.h"
#include "tests/support/D3D9StandIn.h"

using ui::memory::DialogSession;

struct ControlState {
  std::string text;  // UTF-8
  std::vector<std::string> entries;
  int selection = -1;
  int check = 0;
  bool operator==(const ControlState& other) const {
    return text == other.text && entries == other.entries && selection == other.selection &&
           check == other.check;
  }
};

struct DialogState {
  std::string caption;
  std::map<int, ControlState> controls;
  bool topmost = false;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;

  const ControlState& operator[](int id) const { return controls.at(id); }
  // The selected entry's text, or "" when none is selected.
  std::string Selected(int id) const;
};

struct GameStart {
  std::string program;
  std::string argument;
};

std::string Utf8(const ui::memory::Text& text);
DialogState CaptureState(DialogSession& session);

// Registers the options dialog's template (the 26 controls with their kinds and texts).
void RegisterOptionsTemplate();
// Hands the in-memory string loader the program's string table (resources/Strings.def).
void RegisterStringTable();

// An adapter offering modes in 32-bit (22) and 16-bit (23) colour, in enumeration order.
StandInAdapter MakeAdapter(const std::string& name, std::vector<D3DDISPLAYMODE> modes32,
                           std::vector<D3DDISPLAYMODE> modes16);

// 1024x768 at 60, 75, 85 Hz, 1280x1024 at 60, 75 Hz, 1600x1200 at 60 Hz and 800x600 in 32-bit;
// 1024x768 and 1280x720 at 60 Hz and 800x600 in 16-bit.
StandInAdapter StandardAdapter(const std::string& name = "Radeon 9800");

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteConfig(const std::string& bytes);
  void WriteLanguages(const std::string& bytes);
  std::string ReadConfig() const;
  // The value text of the line "key=..." of the saved file, or "<absent>".
  std::string SavedValue(const std::string& key) const;

  // Runs the program; actions, if any, play while the dialog is shown.
  void Run(std::function<void(DialogSession&)> actions = nullptr);
  // Opens with the given settings, presses "Save && &Quit" and returns the saved file.
  std::string SaveUnchanged(const std::string& config);

  const std::vector<ui::memory::MessageBoxRecord>& MessageBoxes() const { return ui::memory::MessageBoxes(); }
  // Exactly one message box was shown: the text, the caption ("ERROR" in English), only OK,
  // owned by the dialog.
  void ExpectOneDialogErrorBox(const std::string& text, const std::string& caption = "ERROR") const;

 public:
  StandInDirectX directX;
  DialogState opened;
  bool dialogOpened = false;
  INT_PTR dialogResult = 0;
  std::vector<GameStart> gameStarts;
  long long gameStartResult = 1234;  // what starting the game answers; -1 when it cannot start
  int gameStartError = 0;            // errno after a start that answers -1
  int exitCode = -1;                 // set when the program ended the process
  // How a started game ends when the launcher first looks: with this code, or (none) it runs on.
  std::optional<unsigned long> gameExitCode = 0;
  std::basic_string<WChar> commandLine;  // empty: the program's name alone
};

// The settings file with none of the dialog's keys, and the languages of most tests.
extern const char kConfigWithoutKeys[];
extern const char kTwoLanguages[];
