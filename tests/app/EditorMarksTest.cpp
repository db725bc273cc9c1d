// The game folder's files as editors leave them: with a UTF-8 byte order mark the first line's
// key and the languages are read (their names as UTF-8) and the mark is saved back; 16-bit text
// (a UTF-16 mark) is refused when it is read, and nothing is written.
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

// Read as bytes, 16-bit text would show defaults that are not the player's: the start reports the
// file and ends, writing nothing.
TEST_F(OptionsDialogTest, Utf16ConfigurationIsReportedAtStart) {
  const std::string config("\xFF\xFEw\0i\0n\0d\0o\0w\0e\0d\0=\0001\0\r\0\n\0", 24);
  WriteConfig(config);
  LogWatch log;
  Run();
  EXPECT_EQ(exitCode, 1);
  ExpectOneDialogErrorBox(
      "Cannot open file cfg\\game.cfg\nThe file is UTF-16 text, which this program does not read.");
  EXPECT_EQ(ReadConfig(), config);
  std::vector<std::string> openWarnings;
  for (const std::string& entry : log.NewEntries())
    if (entry.find("UTF-16") != std::string::npos) openWarnings.push_back(entry);
  EXPECT_EQ(openWarnings, std::vector<std::string>{
                              "Warning:ConfigFileReader: Can not open file cfg\\game.cfg: UTF-16 text"});
}

TEST_F(OptionsDialogTest, Utf16LanguageListEndsTheStartWithItsReason) {
  const std::string config = "windowed=1\r\n";
  WriteConfig(config);
  const char utf16List[] = "\xFF\xFE\"\0E\0n\0\"\0 \0\"\0e\0n\0\"\0";  // "En" "en"
  WriteLanguages(std::string(utf16List, sizeof utf16List - 1));
  Run();
  EXPECT_FALSE(dialogOpened);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "Error");
  EXPECT_EQ(
      Utf8(MessageBoxes()[0].text),
      "Cannot open file lang\\languages.cfg\nThe file is UTF-16 text, which this program does not read.");
  EXPECT_EQ(ReadConfig(), config);
}

// With the UTF-8 mark the names are shown as the editor wrote them, and so they are without it
// when the whole file is UTF-8 and uses it (Notepad's default since Windows 10 1903); in any
// other file each byte is one letter, as ever.
TEST_F(OptionsDialogTest, LanguageNamesAreUtf8WhenTheFileIsAndBytesOtherwise) {
  const std::string names =
      "\"Fran\xC3\xA7"
      "ais\" \"french\"\r\n\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\" \"japanese\"\r\n";
  const struct {
    const char* name;
    std::string languages;
    std::vector<std::string> shown;  // UTF-8
  } cases[] = {
      {"UTF-8 mark",
       kUtf8Mark + names,
       {"Fran\xC3\xA7"
        "ais",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}},
      {"no mark, UTF-8 throughout",
       names,
       {"Fran\xC3\xA7"
        "ais",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}},
      // One byte that continues no sequence, even on a later line, makes the file 8-bit.
      {"no mark, one byte that is not UTF-8",
       names + "\"Espa\xF1ol\" \"spanish\"\r\n",
       {"Fran\xC3\x83\xC2\xA7"
        "ais",
        "\xC3\xA6\xC2\x97\xC2\xA5\xC3\xA6\xC2\x9C\xC2\xAC\xC3\xA8\xC2\xAA\xC2\x9E", "Espa\xC3\xB1ol"}},
      {"no mark, Latin-1",
       "\"Fran\xE7"
       "ais\" \"french\"\r\n",
       {"Fran\xC3\xA7"
        "ais"}},
      // A lead byte whose sequence the end of the file cuts short is no UTF-8.
      {"no mark, a sequence cut short at the end",
       "\"Fran\xC3\xA7"
       "ais\" \"french\"\xC3",
       {"Fran\xC3\x83\xC2\xA7"
        "ais"}},

      // A lead byte before bytes that do not continue it, one cut short at the end of the name,
      // and an overlong form (U+002F in three bytes): each byte that starts no sequence is U+FFFD.
      {"UTF-8 mark, broken bytes",
       kUtf8Mark + "\"a\xE9zz\" \"x\"\r\n\"b\xC3\" \"y\"\r\n\"\xE0\x80\xAF\" \"z\"\r\n",
       {"a\xEF\xBF\xBDzz", "b\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfig("windowed=1\r\n");
    WriteLanguages(c.languages);
    Run();
    EXPECT_EQ(opened[IDC_LANGUAGE].entries, c.shown);
  }
}
}  // namespace
