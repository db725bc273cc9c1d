#include "textfiles/ConfigFileReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestFiles.h"

namespace {
// The file of the format's worked example, one line per row.
const char kExample[] =
    "; display\r\n"
    "resX=1024\r\n"
    "\twindowed 1\r\n"
    "langdir = \"english\"\r\n"
    "#first\r\n"
    "size = 3\r\n"
    "items {\r\n"
    "count=2\r\n"
    "}\r\n"
    "##second";

void Load(ConfigFileReader& reader, const char* name, const std::string& bytes) {
  WriteBytes(name, bytes);
  ASSERT_EQ(reader.Load(name), kOk) << reader.m_ErrorText;
}

TEST(ConfigFileReader, ReadsTheWorkedExampleAsItsTableSays) {
  ConfigFileReader reader;
  Load(reader, "example.cfg", kExample);
  ASSERT_EQ(reader.m_LineCount, 10);
  EXPECT_EQ(reader.m_Loaded, 1);

  EXPECT_EQ(reader.FindKeyLine(-1, "windowed"), 2);
  EXPECT_EQ(reader.FindKeyLine(-1, "WINDOWED"), 2);
  EXPECT_EQ(reader.FindKeyLine(-1, "window"), -1);
  EXPECT_EQ(reader.FindKeyLine(-1, "display"), -1);  // commented out

  double number = -1;
  EXPECT_EQ(reader.GetNumber("resX", number), kOk);
  EXPECT_EQ(number, 1024);
  EXPECT_EQ(reader.GetNumber("windowed", number), kOk);
  EXPECT_EQ(number, 1);
  char text[64];
  EXPECT_EQ(reader.GetString("langdir", text, sizeof text), kOk);
  EXPECT_STREQ(text, "english");

  ASSERT_EQ(reader.m_EntryCount, 2);
  EXPECT_EQ(reader.m_EntryInfo[0].firstLine, 4);
  EXPECT_EQ(reader.m_EntryInfo[0].lineCount, 5);
  EXPECT_EQ(reader.m_EntryInfo[0].parent, -1);
  EXPECT_EQ(reader.m_EntryInfo[1].firstLine, 9);
  EXPECT_EQ(reader.m_EntryInfo[1].lineCount, 1);
  EXPECT_EQ(reader.m_EntryInfo[1].parent, 0);
  const int depths[10] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
  for (int line = 0; line < 10; ++line) EXPECT_EQ(reader.m_BlockDepth[line], depths[line]) << line;

  // Entry 1 lacks size itself and finds it in its parent entry 0.
  EXPECT_EQ(reader.FindKeyLine(1, "size"), 5);
  EXPECT_EQ(reader.FindKeyLine(0, "resX"), -1);
  EXPECT_EQ(reader.FindKeyLine(2, "size"), -2);
}

TEST(ConfigFileReader, FindKeyInLineMatchesWholeKeysAfterBlanks) {
  const struct {
    const char* line;
    const char* key;
    int offset;
  } cases[] = {
      {"windowed=1", "windowed", 0},
      {" \t windowed 1", "WindowED", 3},
      {"windowed\t1", "windowed", 0},
      {"windowed1", "windowed", -1},
      {"windowed", "windowed", -1},  // the key ends with its line
      {"window", "windowed", -1},
      {";windowed 1", "windowed", -1},
      {"  ; windowed 1", "windowed", -1},
      {"x windowed 1", "windowed", -1},
      {"1abc", "1a", 0},  // a key below 'A' matches as a prefix
      {"  #entry", "#", 2},
      {"#", "#", 0},
  };
  for (const auto& c : cases) {
    ConfigFileReader reader;
    Load(reader, "find_key.cfg", std::string(c.line) + "\nnext");
    EXPECT_EQ(reader.FindKeyInLine(0, c.key), c.offset) << c.line << " / " << c.key;
  }
}

TEST(ConfigFileReader, KeyAtTheVeryEndOfTheTextIsNotFound) {
  ConfigFileReader reader;
  Load(reader, "key_at_end.cfg", "a=1\nwindowed");
  EXPECT_EQ(reader.FindKeyLine(-1, "windowed"), -1);
  EXPECT_EQ(reader.FindKeyInLine(2, "a"), -1);  // no such line

  // An empty key begins every line; on a blank last line it must not be
  // looked for past the end of the text.
  Load(reader, "key_at_end.cfg", "a=1\n  ");
  EXPECT_EQ(reader.FindKeyInLine(1, ""), 2);
}

TEST(ConfigFileReader, FirstOfDuplicateKeysWins) {
  ConfigFileReader reader;
  Load(reader, "duplicates.cfg", ";a=0\na=1\na=2\n");
  double number = 0;
  EXPECT_EQ(reader.GetNumber("a", number), kOk);
  EXPECT_EQ(number, 1);
}

TEST(ConfigFileReader, GetNumberSkipsBlanksAndEqualSigns) {
  const struct {
    const char* file;
    ConfigKeyResult result;
    double value;  // -99: unchanged
  } cases[] = {
      {"a = =\t 5", kOk, 5},
      {"a=-12.5;", kOk, -12.5},
      {"a=\"text\"", kOk, 0},
      {"a=1E5", kOk, 1},
      {"a=0x10", kOk, 0},
      {"a=name", kOk, 0},
      {"a= \t=", kKeyNotFound, -99},
      {"a=\nb=3", kKeyNotFound, -99},
      {"b=3", kKeyNotFound, -99},
  };
  for (const auto& c : cases) {
    ConfigFileReader reader;
    Load(reader, "get_number.cfg", c.file);
    double value = -99;
    EXPECT_EQ(reader.GetNumber("a", value), c.result) << c.file;
    EXPECT_EQ(value, c.value) << c.file;
  }
}

TEST(ConfigFileReader, GetStringSearchesAnEntryAndThenItsParent) {
  ConfigFileReader reader;
  Load(reader, "scoped.cfg", "name=\"top\"\n#one\ntitle=\"One\"\n##sub\nother=\"x\"\n#two\nhalf=\"open\n");
  char text[16] = "unchanged";
  const struct {
    const char* key;
    int entry;
    ConfigKeyResult result;
    const char* value;
  } cases[] = {
      {"title", 1, kOk, "One"},       {"other", 1, kOk, "x"},           {"title", -1, kOk, "One"},
      {"name", 1, kKeyNotFound, ""},  {"other", 2, kKeyNotFound, ""},   {"other", 0, kKeyNotFound, ""},
      {"title", 3, kNoSuchEntry, ""}, {"half", -1, kNoQuotedValue, ""}, {"missing", -1, kKeyNotFound, ""},
  };
  for (const auto& c : cases) {
    strcpy(text, "unchanged");
    EXPECT_EQ(reader.GetString(c.key, text, sizeof text, c.entry), c.result) << c.key << " in " << c.entry;
    EXPECT_STREQ(text, c.result == kOk ? c.value : "unchanged") << c.key << " in " << c.entry;
  }
}

TEST(ConfigFileReader, GetStringCutsALongValueToTheBuffer) {
  ConfigFileReader reader;
  Load(reader, "long_value.cfg", "k=\"abcdef\"\n");
  char text[8] = "xxxxxxx";
  EXPECT_EQ(reader.GetString("k", text, 4), kOk);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(text[4], 'x');  // nothing written past the given size
  EXPECT_EQ(reader.GetString("k", text, 1), kOk);
  EXPECT_STREQ(text, "");
}

TEST(ConfigFileReader, GetLanguageDirReadsLangdirOfTheGlobalReader) {
  const struct {
    std::string file;
    ConfigKeyResult result;
    std::string dir;
  } cases[] = {
      {"langdir=\"german\"\n", kOk, "german"},
      {"langdir = \"\"\n", kOk, ""},
      {"lang=\"german\"\n", kKeyNotFound, "kept"},
      {"langdir=\"" + std::string(9000, 'd') + "\"\n", kOk, std::string(8128, 'd')},
  };
  for (const auto& c : cases) {
    Load(g_ConfigReader, "langdir.cfg", c.file);
    String dir("kept");
    EXPECT_EQ(ConfigFileReader::GetLanguageDir(dir), c.result);
    EXPECT_EQ(std::string(dir.GetText()), c.dir);
  }
}

TEST(ConfigFileReader, SecondLoadDiscardsTheFirst) {
  ConfigFileReader reader;
  Load(reader, "first.cfg", "#a\n#b\nx=1\n");
  Load(reader, "second.cfg", "y=2");
  EXPECT_EQ(reader.m_EntryCount, 0);
  EXPECT_EQ(reader.m_LineCount, 1);
  EXPECT_EQ(reader.FindKeyLine(-1, "x"), -1);
  EXPECT_STREQ(reader.m_FileName.GetText(), "second.cfg");
}

TEST(ConfigFileReader, AppendWithReindexIndexesTheNewEntries) {
  ConfigFileReader reader;
  Load(reader, "append_base.cfg", "a=1");
  WriteBytes("append_entries.cfg", "#more\nb=2");
  EXPECT_EQ(reader.Append("append_entries.cfg", 1), kOk);
  EXPECT_EQ(reader.m_EntryCount, 1);
  EXPECT_EQ(reader.FindKeyLine(0, "b"), 2);
  EXPECT_EQ(reader.Append("append_nothing.cfg", 1), kCannotOpen);
}
}  // namespace
