#include "textfiles/TextFileReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/LineIndex.h"

namespace {
// A reader holding text in memory, indexed, as after a load.
void SetText(TextFileReader& reader, const std::string& text) {
  reader.Clear();
  reader.m_Text = static_cast<char*>(malloc(text.empty() ? 1 : text.size()));
  memcpy(reader.m_Text, text.data(), text.size());
  reader.m_TextSize = static_cast<int>(text.size());
  ASSERT_EQ(reader.IndexLines(), kOk);
  reader.m_Loaded = 1;
}

std::vector<std::pair<int, int>> LinesOf(const TextFileReader& reader) {
  std::vector<std::pair<int, int>> lines;
  for (int i = 0; i < reader.m_LineCount; ++i)
    lines.push_back({reader.m_LineStart[i], reader.m_LineLength[i]});
  return lines;
}

LoadResult ReadAndIndex(TextFileReader& reader, const std::string& name) {
  reader.m_FileName = name.c_str();
  ReadResult result = reader.ReadWholeFile();
  return result != kOk ? result : reader.IndexLines();
}

TEST(TextFileReader, ReadsTheWholeFileAndIndexesItsLines) {
  WriteBytes("read.txt", "a\r\nbc\n");
  TextFileReader reader;
  ASSERT_EQ(ReadAndIndex(reader, "read.txt"), kOk);
  EXPECT_EQ(TextOf(reader), "a\r\nbc\n");
  EXPECT_EQ(LinesOf(reader), (std::vector<std::pair<int, int>>{{0, 1}, {3, 2}, {6, 0}}));
  EXPECT_NE(reader.m_FileTime, -1);
  EXPECT_STREQ(reader.m_ErrorText, "No error");
}

TEST(TextFileReader, ReportsLoadFailuresAsCodesWithTheirText) {
  std::string tooManyLines(kMaxLineCount, '\n');  // one line more than breaks
  WriteBytes("lines_ok.txt", tooManyLines.substr(1));
  WriteBytes("lines_many.txt", tooManyLines);
  WriteBytes("long_line.txt", std::string(kMaxLineLength + 1, 'x') + "\r\nnext");
  const struct {
    const char* file;
    LoadResult code;
    const char* text;
  } cases[] = {
      {"missing.txt", kCannotOpen, "Can not open file missing.txt, Code:2"},
      {"lines_ok.txt", kOk, "No error"},
      {"lines_many.txt", kTooBig, "File lines_many.txt too big"},
      {"long_line.txt", kLineTooLong, "Line too long in file long_line.txt"},
  };
  for (const auto& c : cases) {
    TextFileReader reader;
    EXPECT_EQ(ReadAndIndex(reader, c.file), c.code) << c.file;
    EXPECT_STREQ(reader.m_ErrorText, c.text);
    ConfigFileReader config;
    EXPECT_EQ(config.Load(c.file), c.code) << c.file;
    EXPECT_STREQ(config.m_ErrorText, c.text);
    EXPECT_EQ(config.m_Loaded, c.code == kOk) << c.file;
  }
}

TEST(TextFileReader, ErrorTextTakesTheFileNameAsTextAndCutsIt) {
  TextFileReader reader;
  EXPECT_EQ(ReadAndIndex(reader, "100%s%n.txt"), kCannotOpen);
  EXPECT_STREQ(reader.m_ErrorText, "Can not open file 100%s%n.txt, Code:2");
  std::string longName(300, 'n');
  EXPECT_EQ(ReadAndIndex(reader, longName), kCannotOpen);
  EXPECT_EQ(std::string(reader.m_ErrorText), ("Can not open file " + longName).substr(0, 255));
}

TEST(TextFileReader, ReplaceInLineMovesTheFollowingLines) {
  TextFileReader reader;
  SetText(reader, "ab\ncd\nef");
  EXPECT_EQ(reader.ReplaceInLine(1, 1, 1, "XYZ"), kOk);
  EXPECT_EQ(TextOf(reader), "ab\ncXYZ\nef");
  EXPECT_EQ(LinesOf(reader), (std::vector<std::pair<int, int>>{{0, 2}, {3, 4}, {8, 2}}));
  EXPECT_EQ(reader.ReplaceInLine(1, 0, 4, ""), kOk);
  EXPECT_EQ(TextOf(reader), "ab\n\nef");
  EXPECT_EQ(LinesOf(reader), (std::vector<std::pair<int, int>>{{0, 2}, {3, 0}, {4, 2}}));

  EXPECT_EQ(reader.ReplaceInLine(3, 0, 0, "x"), kNoSuchLine);
  EXPECT_EQ(reader.ReplaceInLine(-1, 0, 0, "x"), kNoSuchLine);
  EXPECT_EQ(reader.ReplaceInLine(0, 1, 2, "x"), kSpanOutsideLine);  // past the end of "ab"
  EXPECT_EQ(TextOf(reader), "ab\n\nef");
}

TEST(TextFileReader, InsertLinePutsCrLfAfterOrBeforeTheNewLine) {
  TextFileReader reader;
  SetText(reader, "ab\ncd");
  EXPECT_EQ(reader.InsertLine(1, "new"), kOk);
  EXPECT_EQ(TextOf(reader), "ab\nnew\r\ncd");
  EXPECT_EQ(LinesOf(reader), (std::vector<std::pair<int, int>>{{0, 2}, {3, 3}, {8, 2}}));

  // Any index outside 0 to m_LineCount appends, break first.
  for (int index : {3, 99, -1}) {
    SetText(reader, "ab");
    EXPECT_EQ(reader.InsertLine(index, "x"), kOk);
    EXPECT_EQ(TextOf(reader), "ab\r\nx") << index;
    EXPECT_EQ(LinesOf(reader), (std::vector<std::pair<int, int>>{{0, 2}, {4, 1}}));
  }
}

TEST(TextFileReader, AppendAddsACrAndTheOtherFile) {
  WriteBytes("append_more.txt", "c\nd");
  TextFileReader reader;
  SetText(reader, "a\nb");
  EXPECT_EQ(reader.Append("append_more.txt", 1), kOk);
  EXPECT_EQ(TextOf(reader), "a\nb\rc\nd");
  EXPECT_EQ(reader.m_LineCount, 4);

  SetText(reader, "a");
  EXPECT_EQ(reader.Append("append_more.txt", 0), kOk);
  EXPECT_EQ(reader.m_LineCount, 1);  // not reindexed

  EXPECT_EQ(reader.Append("append_missing.txt", 1), kCannotOpen);
  EXPECT_STREQ(reader.m_ErrorText, "Can not open file append_missing.txt, Code:2");
  EXPECT_EQ(TextOf(reader), "a\rc\nd");
}

TEST(TextFileReader, AppendToAnEmptyReaderIsAnError) {
  TextFileReader reader;
  EXPECT_EQ(ThrownMessage([&] { reader.Append("append_more.txt", 1); }), "Can not append to empty file");
  NonThrowing<TextFileReader> quiet;
  EXPECT_EQ(quiet.Append("append_more.txt", 1), kNothingLoaded);
}

TEST(TextFileReader, NumberLengthCountsNumericCharacters) {
  const struct {
    std::string text;
    int pos;
    int length;
  } cases[] = {
      {"123abc", 0, 3}, {"-1.5e+3;", 0, 7}, {"x1", 0, 0}, {"12", 2, 0}, {std::string(40, '7'), 0, 40},
      {"1E5", 0, 1},
  };
  TextFileReader reader;
  for (const auto& c : cases) {
    SetText(reader, c.text);
    EXPECT_EQ(reader.NumberLength(c.pos), c.length) << c.text;
  }
}

TEST(TextFileReader, ParseNumberReadsDecimalNumbersOnly) {
  const struct {
    std::string text;
    int pos;
    double value;
  } cases[] = {
      {"-12.5;", 0, -12.5},
      {"1.5e3", 0, 1500},
      {"1E5", 0, 1},
      {"0x10", 0, 0},
      {"+7 8", 0, 7},
      {"abc", 0, 0},
      {"12", 2, 0},
      {"a=3", 2, 3},
      // Names read as 0, also those the C runtime's strtod would take for numbers.
      {"inf", 0, 0},
      {"INF", 0, 0},
      {"nan", 0, 0},
      {"infinity", 0, 0},
      {"\v0x10", 0, 0},
      {"\f0x1F", 0, 0},
      {" 12", 0, 0},
  };
  TextFileReader reader;
  for (const auto& c : cases) {
    SetText(reader, c.text);
    EXPECT_DOUBLE_EQ(reader.ParseNumber(c.pos), c.value) << c.text;
  }
}

TEST(TextFileReader, ParseNumberLooksNamesUpInTheConstantTable) {
  SearchTree<double> constants;
  *constants.Insert(String("HALF_PI")) = 1.5707;
  TextFileReader reader;
  reader.m_Constants = &constants;
  reader.m_FileName = "constants.txt";
  SetText(reader, "half_pi,2");
  EXPECT_DOUBLE_EQ(reader.ParseNumber(0), 1.5707);
  EXPECT_DOUBLE_EQ(reader.ParseNumber(8), 2);

  SetText(reader, "unknown_1 ");
  EXPECT_DOUBLE_EQ(reader.ParseNumber(0), 0);
  EXPECT_STREQ(LastErrorText, "Unrecognized constant: unknown_1 (file 'constants.txt')");
}
}  // namespace
