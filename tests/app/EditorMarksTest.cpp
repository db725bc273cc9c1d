// The game folder's files as editors leave them: with a UTF-8 byte order mark the first line's
// key and the languages are read and the mark is saved back; 16-bit text (a UTF-16 mark) is
// refused by the save, which leaves the file as it was and the dialog open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"

namespace {
const std::string kUtf8Mark = "\xEF\xBB\xBF";

TEST_F(OptionsDialogTest, Utf8MarkedFilesAreReadAndTheMarkIsSavedBack) {
  const std::string config = kUtf8Mark + "windowed = 1\r\nlangdir = \"german\"\r\n";
  WriteConfig(config);
  WriteLanguages(kUtf8Mark + kTwoLanguages);
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  EXPECT_EQ(opened[IDC_WINDOWED].check, 1);
  EXPECT_EQ(opened[IDC_LANGUAGE].entries, (std::vector<std::string>{"English", "Deutsch"}));
  EXPECT_EQ(opened.Selected(IDC_LANGUAGE), "Deutsch");
  const std::string saved = ReadConfig();
  EXPECT_EQ(saved.substr(0, config.size()), config);
  EXPECT_EQ(saved.find("windowed", 4), std::string::npos) << saved;
}

TEST_F(OptionsDialogTest, Utf16TextIsNeverSavedOver) {
  const std::string config("\xFF\xFEw\0i\0n\0d\0o\0w\0e\0d\0=\0001\0\r\0\n\0", 24);
  WriteConfig(config);
  LogWatch log;
  bool stillOpen = false;
  Run([&](DialogSession& session) {
    session.Click(IDC_SAVE_AND_QUIT);
    stillOpen = !session.Ended();
    session.Click(IDCANCEL);
  });
  EXPECT_TRUE(stillOpen);
  ExpectOneDialogErrorBox("Cannot save file cfg\\game.cfg");
  EXPECT_EQ(ReadConfig(), config);
  std::vector<std::string> saveWarnings;
  for (const std::string& entry : log.NewEntries())
    if (entry.find("Can not save") != std::string::npos) saveWarnings.push_back(entry);
  EXPECT_EQ(saveWarnings, std::vector<std::string>{
                              "Warning:ConfigFileReader: Can not save file cfg\\game.cfg: UTF-16 text"});
}
}  // namespace
