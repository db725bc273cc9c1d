// Error reports that end the program: each is shown once, in a box captioned "Error" without
// owner, the dialog's window is gone and the device object deleted, and nothing is saved.
#include "tests/support/OptionsDialogFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>

#include "gfx/VRK_Gfx.h"
#include "resources/resource.h"
#include "tests/support/LogWatch.h"

namespace {

void ExpectOneErrorBox(const std::vector<ui::memory::MessageBoxRecord>& boxes, const std::string& text) {
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(boxes[0].text), text);
  EXPECT_EQ(Utf8(boxes[0].caption), "Error");
  EXPECT_EQ(boxes[0].type, (UINT)(MB_ICONERROR | MB_OK));
  EXPECT_FALSE(boxes[0].hasOwner);
}

}  // namespace

TEST_F(OptionsDialogTest, MissingDirectXIsReportedBeforeTheDialogShows) {
  directX.SetPresent("d3d9.dll", false);
  Run();
  EXPECT_FALSE(dialogOpened);
  ExpectOneErrorBox(MessageBoxes(), "At least DirectX 9.0 required!");
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

TEST_F(OptionsDialogTest, FailingModeQueryIsReportedAndTheDeviceObjectDeleted) {
  directX.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL);
  Run();
  EXPECT_FALSE(dialogOpened);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text).rfind(" GetAdapterDisplayMode failed: ", 0), 0u);
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(directX.d3d.RefCount(), 0u);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

TEST_F(OptionsDialogTest, FailingModeQueryOnAdapterChangeEndsTheDialogWithoutSaving) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), StandardAdapter("GeForce")};
  Run([this](DialogSession& session) {
    directX.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL);
    session.Choose(IDC_ADAPTER, 1);
    session.Click(IDC_SAVE_AND_QUIT);  // the dialog has already ended
  });
  ASSERT_TRUE(dialogOpened);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

// The adapter count is asked again on every change: an adapter that went away while the
// dialog was open is a device-object error, reported like the others.
TEST_F(OptionsDialogTest, AdapterGoneWhenChosenIsReportedAndEndsTheDialogWithoutSaving) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), StandardAdapter("GeForce")};
  Run([this](DialogSession& session) {
    directX.d3d.adapters.pop_back();
    session.Choose(IDC_ADAPTER, 1);
    session.Click(IDC_SAVE_AND_QUIT);  // the dialog has already ended
  });
  ASSERT_TRUE(dialogOpened);
  ExpectOneErrorBox(MessageBoxes(), "Wrong adapter selected: 1");
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(directX.d3d.RefCount(), 0u);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

// A broken block names its line as the player counts, from 1; the log keeps the reader's text.
TEST_F(OptionsDialogTest, MalformedConfigIsReportedWithItsLine) {
  const struct {
    std::string config;
    const char* reason;
    const char* logged;
  } cases[] = {
      {"#entry\r\n{\r\nwindowed=1\r\n", "The block opened in line 2 is not closed.",
       "Error:ConfigFileReader: Unfinished block in file 'cfg\\game.cfg'"},
      {"windowed=1\r\n#entry\r\n}\r\n", "Line 3 has a '}' that closes no block.",
       "Error:ConfigFileReader: Invalid '}' in file 'cfg\\game.cfg' at line 2"},
      {"#entry\r\n{ x=1\r\n}\r\n", "Line 2 has more text after a block's brace.",
       "Error:ConfigFileReader: Invalid block start/end in file 'cfg\\game.cfg' at line 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    TearDown();
    SetUp();
    WriteConfig(c.config);
    LogWatch log;
    Run();
    EXPECT_FALSE(dialogOpened);
    ExpectOneErrorBox(MessageBoxes(), std::string("Cannot open file cfg\\game.cfg\n") + c.reason);
    const std::vector<std::string> entries = log.NewEntries();
    EXPECT_NE(std::find(entries.begin(), entries.end(), c.logged), entries.end());
    EXPECT_EQ(ReadConfig(), c.config);
  }
}

TEST_F(OptionsDialogTest, ClosingTheDialogDeletesTheDeviceObject) {
  bool deviceWhileOpen = false;
  Run([&](DialogSession&) { deviceWhileOpen = g_Gfx != nullptr; });
  EXPECT_TRUE(deviceWhileOpen);
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(directX.d3d.RefCount(), 0u);
}

// Under a German interface every box that ends the start is German: caption, the file and what
// failed, and why; no English word and no code (those stay in logfile.txt).
TEST_F(OptionsDialogTest, StartFailuresAreReportedInGerman) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    const char* caption;
    bool ownedByDialog;
    const char* text;
  } cases[] = {
      {"missing cfg\\game.cfg", [] { std::filesystem::remove(std::filesystem::path("cfg") / "game.cfg"); },
       "FEHLER", true, "Die Datei cfg\\game.cfg l\xC3\xA4sst sich nicht laden\nDie Datei fehlt."},
      {"UTF-16 cfg\\game.cfg", [this] { WriteConfig(std::string("\xFF\xFEw\0=\0001\0", 8)); }, "FEHLER", true,
       "Die Datei cfg\\game.cfg l\xC3\xA4sst sich nicht laden\nDie Datei ist UTF-16-Text, den dieses "
       "Programm "
       "nicht liest."},
      {"missing lang\\languages.cfg",
       [] { std::filesystem::remove(std::filesystem::path("lang") / "languages.cfg"); }, "Fehler", false,
       "Die Datei lang\\languages.cfg l\xC3\xA4sst sich nicht laden\nDie Datei fehlt."},
      {"broken block", [this] { WriteConfig("x=1\r\n#e\r\n}\r\n"); }, "Fehler", false,
       "Die Datei cfg\\game.cfg l\xC3\xA4sst sich nicht laden\nZeile 3 hat eine '}', die keinen Block "
       "schlie\xC3\x9Ft."},
      {"no d3d9.dll", [this] { directX.SetPresent("d3d9.dll", false); }, "Fehler", false,
       "Mindestens DirectX 9.0 ist n\xC3\xB6tig!"},
      {"no d3dx9_30.dll", [this] { directX.SetPresent("d3dx9_30.dll", false); }, "Fehler", false,
       "Ihre DirectX-9.0-Laufzeit ist zu alt (d3dx9_30.dll fehlt).\nBitte laden Sie das neueste DirectX "
       "herunter "
       "und installieren Sie es."},
      {"a failing mode query",
       [this] { directX.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL); }, "Fehler",
       false, "Das Programm muss wegen eines Fehlers enden.\nDer Grund steht in logfile.txt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ui::memory::SetLanguage(ui::memory::Language::German);
    directX.SetPresent("d3d9.dll", true);  // the stand-in outlives SetUp
    directX.SetPresent("d3dx9_30.dll", true);
    c.arrange();
    Run();
    EXPECT_FALSE(dialogOpened);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Utf8(MessageBoxes()[0].text), c.text);
    EXPECT_EQ(Utf8(MessageBoxes()[0].caption), c.caption);
    EXPECT_EQ(MessageBoxes()[0].hasOwner, c.ownedByDialog);
  }
}

// In English the DirectX boxes keep their texts, and any other error shows its own.
TEST_F(OptionsDialogTest, MissingD3DXIsReportedWithItsText) {
  directX.SetPresent("d3dx9_30.dll", false);
  Run();
  ExpectOneErrorBox(
      MessageBoxes(),
      "Your DirectX 9.0 runtime is too old (d3dx9_30.dll not found).\nPlease download and install "
      "latest DirectX");
}

// An exception of the C++ library (memory that ran out, say) is reported as the other errors are,
// in the interface language, instead of reaching the framework's own last guard.
TEST_F(OptionsDialogTest, LibraryExceptionIsReportedInTheInterfaceLanguage) {
  const struct {
    ui::memory::Language language;
    const char* text;
    const char* caption;
  } cases[] = {
      {ui::memory::Language::English, "std::bad_alloc", "Error"},
      {ui::memory::Language::German,
       "Das Programm muss wegen eines Fehlers enden.\nDer Grund steht in logfile.txt.", "Fehler"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TearDown();
    SetUp();
    ui::memory::SetLanguage(c.language);
    Run([](DialogSession&) { throw std::bad_alloc(); });
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Utf8(MessageBoxes()[0].text), c.text);
    EXPECT_EQ(Utf8(MessageBoxes()[0].caption), c.caption);
    EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
  }
}
