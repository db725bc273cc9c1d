#include "textfiles/TextDataFileReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"

namespace {
typedef std::vector<std::pair<std::string, std::string>> Languages;

const char kNoTextWarning[] = "lang\\languages.cfg: No text string found";

void WriteLanguageList(const std::string& bytes) {
  FreshFolder("lang");
  WriteBytes("lang/languages.cfg", bytes);
}

// Reads the list the way the options dialog does: name and directory, then
// on to the next line, until a read fails.
Languages ReadLanguages(TextDataFileReader& reader) {
  Languages languages;
  EXPECT_EQ(reader.OpenLanguageList(), kLanguageListLoaded);
  for (;;) {
    String name, dir;
    if (reader.ReadQuotedString(name) != kOk) break;
    if (reader.ReadQuotedString(dir) != kOk) break;
    languages.push_back({name.GetText(), dir.GetText()});
    reader.GotoLine(reader.GetCurrentLine() + 1);
  }
  return languages;
}

TEST(LanguageList, ReadsTwoQuotedTextsPerLine) {
  const std::string longName(300, 'n');
  const struct {
    const char* name;
    std::string file;
    Languages languages;
    bool warned;
  } cases[] = {
      {"final break",
       "\"English\" \"english\"\r\n\"Deutsch\" \"german\"\r\n",
       {{"English", "english"}, {"Deutsch", "german"}},
       false},
      {"no final break",
       "\"English\" \"english\"\r\n\"Deutsch\" \"german\"",
       {{"English", "english"}, {"Deutsch", "german"}},
       false},
      {"blank line between",
       "\"English\" \"english\"\n\n  \n\"Deutsch\"\t\"german\"\n",
       {{"English", "english"}, {"Deutsch", "german"}},
       false},
      {"one text on a line takes the next line's first",
       "\"A\"\n\"a\" \"B\" \"b\"\n\"C\" \"c\"\n",
       {{"A", "a"}, {"C", "c"}},
       false},
      {"rest of the line is ignored",
       "\"A\" \"a\" junk \"x\"\n\"B\" \"b\"\n",
       {{"A", "a"}, {"B", "b"}},
       false},
      {"unquoted word ends the list",
       "\"English\" \"english\"\nDeutsch \"german\"\n\"F\" \"f\"\n",
       {{"English", "english"}},
       true},
      {"last line with only a name",
       "\"English\" \"english\"\n\"Deutsch\"\n",
       {{"English", "english"}},
       false},
      {"unclosed quote", "\"English\" \"english\"\n\"Deut", {{"English", "english"}}, false},
      {"byte 0xE9",
       "\"Fran\xE7"
       "ais\" \"french\"\n\"Caf\xE9\" \"cafe\"",
       {{"Fran\xE7"
         "ais",
         "french"},
        {"Caf\xE9", "cafe"}},
       false},
      {"a text may span lines", "\"Two\r\nlines\" \"two\"", {{"Two\r\nlines", "two"}}, false},
      {"names longer than the first buffer",
       "\"" + longName + "\" \"" + longName + "\"",
       {{longName, longName}},
       false},
      {"empty texts", "\"\" \"\"\n", {{"", ""}}, false},
      {"empty file", "", {}, false},
      {"UTF-8 byte order mark",
       "\xEF\xBB\xBF\"English\" \"english\"\r\n\"Deutsch\" \"german\"",
       {{"English", "english"}, {"Deutsch", "german"}},
       false},
  };
  for (const auto& c : cases) {
    WriteLanguageList(c.file);
    strcpy(LastErrorText, "*noerror*");
    TextDataFileReader reader;
    EXPECT_EQ(ReadLanguages(reader), c.languages) << c.name;
    EXPECT_EQ(std::string(LastErrorText) == kNoTextWarning, c.warned) << c.name;
  }
}

TEST(LanguageList, NoTextWarningIsLoggedWithTheFileName) {
  WriteLanguageList("English \"english\"\n");
  TextDataFileReader reader;
  EXPECT_TRUE(ReadLanguages(reader).empty());
  EXPECT_NE(LogText().find(std::string("Warning:TextDataFileReader: ") + kNoTextWarning), std::string::npos);
}

TEST(LanguageList, DisplayNameWidensByteForByte) {
  WriteLanguageList("\"Caf\xE9\" \"cafe\"");
  TextDataFileReader reader;
  ASSERT_EQ(reader.OpenLanguageList(), kLanguageListLoaded);
  String name;
  ASSERT_EQ(reader.ReadQuotedString(name), kOk);
  wString shown;
  shown.Assign(name);
  ASSERT_EQ(shown.GetLength(), 4);
  EXPECT_EQ(shown.GetText()[3], 0x00E9);
}

TEST(LanguageList, MissingFileIsAnErrorNamingTheFileTwice) {
  FreshFolder("lang");
  TextDataFileReader reader;
  EXPECT_EQ(ThrownMessage([&] { reader.OpenLanguageList(); }),
            "lang\\languages.cfg: Can not open file lang\\languages.cfg, Code:2");
  NonThrowing<TextDataFileReader> quiet;
  EXPECT_EQ(quiet.OpenLanguageList(), kLanguageListFailed);
  EXPECT_EQ(quiet.m_Loaded, 0);
}

TEST(LanguageList, IndexLimitsAreErrors) {
  const struct {
    std::string file;
    const char* message;
  } cases[] = {
      {std::string(0xFFFF + 1, 'x') + "\n", "lang\\languages.cfg: Line too long"},
      {std::string(0x7FFF80, '\n'), "lang\\languages.cfg: File too big"},
      {std::string(0xFFFF, 'x') + "\n" + std::string(0x7FFF7E, '\n'), "(nothing thrown)"},
  };
  for (const auto& c : cases) {
    WriteLanguageList(c.file);
    TextDataFileReader reader;
    EXPECT_EQ(ThrownMessage([&] { reader.OpenLanguageList(); }), c.message);
  }
}

// "ab\ncd\n": lines at 0 and 3 of two bytes, and an empty last line at 6.
class TextDataPosition : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteLanguageList("ab\ncd\n");
    ASSERT_EQ(reader.OpenLanguageList(), kLanguageListLoaded);
  }
  TextDataFileReader reader;
};

TEST_F(TextDataPosition, CurrentLineIsTheLastLineStartingAtOrBeforeThePosition) {
  const int lines[] = {0, 0, 0, 1, 1, 1, 2};
  for (int pos = 0; pos <= 6; ++pos) {
    ASSERT_EQ(reader.Seek(pos), kOk);
    EXPECT_EQ(reader.GetCurrentLine(), lines[pos]) << pos;
  }
}

TEST_F(TextDataPosition, OutOfRangeMovesAreWarningsAndKeepThePosition) {
  ASSERT_EQ(reader.Seek(4), kOk);
  EXPECT_EQ(reader.Seek(7), kOutsideText);
  EXPECT_STREQ(LastErrorText, "lang\\languages.cfg: Invalid file position:7");
  EXPECT_EQ(reader.Seek(-1), kOutsideText);
  EXPECT_EQ(reader.GotoLine(3), kOutsideText);
  EXPECT_STREQ(LastErrorText, "lang\\languages.cfg: Invalid line in file:3");
  EXPECT_EQ(reader.GotoLine(-1), kOutsideText);
  EXPECT_EQ(reader.m_Position, 4);
  EXPECT_EQ(reader.GotoLine(2), kOk);
  EXPECT_EQ(reader.m_Position, 6);
  EXPECT_EQ(reader.GotoLine(1), kOk);
  EXPECT_EQ(reader.m_Position, 3);
}

TEST_F(TextDataPosition, ReadByteAndStepBackStayWithinTheText) {
  unsigned char byte = 0;
  reader.StepBack();
  EXPECT_EQ(reader.m_Position, 0);
  EXPECT_EQ(reader.ReadByte(byte), kByteRead);
  EXPECT_EQ(byte, 'a');
  EXPECT_EQ(reader.m_AtEnd, 0);
  ASSERT_EQ(reader.Seek(6), kOk);
  EXPECT_EQ(reader.ReadByte(byte), kNoByteLeft);
  EXPECT_EQ(reader.m_AtEnd, 1);
  reader.StepBack();
  EXPECT_EQ(reader.ReadByte(byte), kByteRead);
  EXPECT_EQ(byte, '\n');
  EXPECT_EQ(reader.m_AtEnd, 0);
}

TEST(TextDataReports, FileNameGoesFirstAndIsNeverAFormat) {
  NonThrowing<TextDataFileReader> reader;
  reader.m_FileName = "odd%s%n%i.cfg";
  reader.Warning("%s", "100%s");
  EXPECT_STREQ(LastErrorText, "odd%s%n%i.cfg: 100%s");
  reader.Error("code %i", 7);
  EXPECT_STREQ(LastErrorText, "odd%s%n%i.cfg: code 7");
  EXPECT_STREQ(LastErrorName, "TextDataFileReader");

  TextDataFileReader unnamed;
  unnamed.m_FileName = "";
  EXPECT_EQ(ThrownMessage([&] { unnamed.Error("x"); }), ": x");

  std::string longName(2000, 'f');
  reader.m_FileName = longName.c_str();
  reader.Warning("message");
  EXPECT_EQ(std::string(LastErrorText), longName.substr(0, 1023));
}
}  // namespace
