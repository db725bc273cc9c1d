// The save paths that must never drop the player's choice silently: a key that cannot be
// written fails the whole save with the box, and a game that cannot start is reported after
// the settings were saved. In both the dialog stays open.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/FaultInjection.h"
#include "resources/resource.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// Keys present without a value are written in place, byte for byte.
TEST_F(OptionsDialogTest, KeysWithoutAValueGetThePlayersChoice) {
  WriteConfig("windowed=\r\nvsync= \r\nlangdir=\r\n; end\r\n");
  Run([](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    session.Click(IDC_VSYNC);
    session.Choose(IDC_LANGUAGE, 1);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(dialogResult, IDOK);
  const std::string saved = ReadConfig();
  EXPECT_EQ(saved.substr(0, saved.find("; end")), "windowed=1\r\nvsync= 1\r\nlangdir=\"german\"\r\n");
}

TEST_F(OptionsDialogTest, UnquotedLanguageDirectoryIsReplacedByTheQuotedChoice) {
  WriteConfig("langdir = german\r\n");
  Run([](DialogSession& session) {
    session.Choose(IDC_LANGUAGE, 0);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(ReadConfig().substr(0, 22), "langdir = \"english\"\r\n\r");
}

// A language directory with a line break (an unclosed quote in lang\languages.cfg) or a quote
// cannot be written between quotes: the save fails as a whole and nothing is written.
TEST_F(OptionsDialogTest, LanguageDirectoryThatCannotBeWrittenFailsTheSave) {
  const struct {
    const char* name;
    const char* languages;
  } cases[] = {
      {"CR LF", "\"English\" \"english\"\r\n\"Broken\" \"bro\r\nken\"\r\n"},
      {"LF", "\"English\" \"english\"\n\"Broken\" \"bro\nken\"\n"},
  };
  LogWatch log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::string config = "langdir=\"english\"\r\nwindowed=0\r\n";
    WriteConfig(config);
    WriteLanguages(c.languages);
    bool stillOpen = false;
    Run([&](DialogSession& session) {
      session.Click(IDC_WINDOWED);
      session.Choose(IDC_LANGUAGE, 1);
      session.Click(IDOK);
      stillOpen = !session.Ended();
      session.Click(IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(gameStarts.empty());
    ExpectOneDialogErrorBox("Cannot save file cfg\\game.cfg\nA value cannot be written by the file's rules.");
    EXPECT_EQ(ReadConfig(), config);
    EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
  }
  // One warning line per failed save; the second, identical one is counted by the log as a
  // repeat, which it writes out with the next different line.
  std::vector<std::string> saveWarnings;
  for (const std::string& entry : log.NewEntries())
    if (entry.find("Can not save file") != std::string::npos) saveWarnings.push_back(entry);
  EXPECT_EQ(saveWarnings,
            std::vector<std::string>{"Warning:ConfigFileReader: Can not save file cfg\\game.cfg: "
                                     "the value of \"langdir\" cannot be written (code 9)"});
}

TEST_F(OptionsDialogTest, GameThatCannotStartIsReportedAfterTheSettingsWereSaved) {
  WriteConfig("windowed=0\r\n");
  gameStartResult = -1;
  gameStartError = EACCES;
  LogWatch log;
  bool stillOpen = false;
  std::string savedWhenReported;
  Run([&](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    session.Click(IDOK);
    stillOpen = !session.Ended();
    savedWhenReported = SavedValue("windowed");
    session.Click(IDCANCEL);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(gameStarts.size(), 1u);
  ExpectOneDialogErrorBox("Cannot start Halvo.exe\nThe settings were saved.");
  EXPECT_EQ(savedWhenReported, "1");
  // The box names the program; the log has the C runtime's reason.
  std::vector<std::string> startWarnings;
  for (const std::string& entry : log.NewEntries())
    if (entry.find("Cannot start") != std::string::npos) startWarnings.push_back(entry);
  EXPECT_EQ(startWarnings,
            std::vector<std::string>{std::string("Warning:COptionsDlg: Cannot start Halvo.exe: ") +
                                     std::strerror(EACCES)});
}
// The boxes come from the string table, caption and both lines: German under a German interface.
TEST_F(OptionsDialogTest, BoxesSpeakTheInterfaceLanguage) {
  const struct {
    bool fullDisk;  // else the game cannot start
    const char* text;
  } cases[] = {
      {true,
       "Die Datei cfg\\game.cfg l\xC3\xA4sst sich nicht speichern\nAuf dem Datentr\xC3\xA4ger ist kein Platz "
       "mehr "
       "frei."},
      {false, "Halvo.exe l\xC3\xA4sst sich nicht starten\nDie Einstellungen wurden gespeichert."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    WriteConfig("windowed=0\r\n");
    ui::memory::SetLanguage(ui::memory::Language::German);
    gameStartResult = -1;
    gameStartError = ENOENT;
    Run([&](DialogSession& session) {
      if (c.fullDisk) SimulateDiskFull(0);
      session.Click(IDOK);
      ClearFileFaults();
      session.Click(IDCANCEL);
    });
    ExpectOneDialogErrorBox(c.text, "FEHLER");
  }
}
}  // namespace
