// Another program changes cfg\game.cfg while the dialog is open (a sync client restoring the
// player's file, a mod manager, an editor): the save keeps that change and writes the player's
// choices into it, or, where the new file cannot be read, refuses with its reason.
#include <gtest/gtest.h>

#include <string>

#include "resources/resource.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"

namespace {
TEST_F(OptionsDialogTest, AFileChangedWhileTheDialogIsOpenKeepsTheOtherProgramsChange) {
  WriteConfig("windowed = 0\r\nViewDistance = 3000\r\n");
  LogWatch log;
  Run([this](DialogSession& session) {
    WriteConfig("windowed = 0\r\nViewDistance = 5000\r\n");
    session.Click(IDC_WINDOWED);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  EXPECT_EQ(dialogResult, IDOK);
  EXPECT_TRUE(MessageBoxes().empty());
  const std::string saved = ReadConfig();
  EXPECT_EQ(saved.substr(0, saved.find("\r\n\r\n")), "windowed = 1\r\nViewDistance = 5000");
  int merges = 0;
  for (const std::string& entry : log.NewEntries())
    if (entry.rfind("ConfigFileReader: File cfg\\game.cfg changed since it was read:", 0) == 0) ++merges;
  EXPECT_EQ(merges, 1);
}

TEST_F(OptionsDialogTest, AFileThatBecameUtf16WhileTheDialogIsOpenIsNotSavedOver) {
  WriteConfig("windowed = 0\r\n");
  const std::string utf16(
      "\xFF\xFEw\0=\0"
      "1\0",
      8);
  bool stillOpen = false;
  Run([&](DialogSession& session) {
    WriteConfig(utf16);
    session.Click(IDC_WINDOWED);
    session.Click(IDC_SAVE_AND_QUIT);
    stillOpen = !session.Ended();
    session.Click(IDCANCEL);
  });
  EXPECT_TRUE(stillOpen);
  ExpectOneDialogErrorBox(
      "Cannot save file cfg\\game.cfg\nThe file is UTF-16 text, which this program does not write.");
  EXPECT_EQ(ReadConfig(), utf16);
}
}  // namespace
