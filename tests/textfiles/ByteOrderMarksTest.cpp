// Files as editors leave them: a UTF-8 byte order mark before the first key is not part of its
// line and survives a save; 16-bit text (a UTF-16 mark) is read as ever but never written back.
#include "textfiles/ByteOrderMarks.h"

#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
const std::string kUtf8Mark = "\xEF\xBB\xBF";

TEST(ByteOrderMarks, KeysOnTheFirstLineAfterAUtf8MarkAreFoundAndTheMarkIsSaved) {
  FreshFolder("utf8_mark");
  const struct {
    const char* firstLine;
    const char* key;
  } cases[] = {
      {"windowed = 1", "windowed"},
      {"langdir \"english\"", "langdir"},
      {"#first entry", "#"},
  };
  for (const auto& c : cases) {
    WriteBytes("utf8_mark/game.cfg", kUtf8Mark + c.firstLine + "\r\nwindowed = 1\r\nlangdir \"english\"\r\n");
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("utf8_mark\\game.cfg"), 0) << c.firstLine;
    EXPECT_EQ(reader.FindKeyLine(-1, c.key), 0) << c.firstLine;
  }
  WriteBytes("utf8_mark/game.cfg", kUtf8Mark + "windowed = 1\r\nlangdir \"english\"\r\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("utf8_mark\\game.cfg"), 0);
  double windowed = 0;
  EXPECT_EQ(reader.GetNumber("windowed", windowed), 0);
  EXPECT_EQ(windowed, 1);
  ASSERT_EQ(reader.SetInt("windowed", 0), 0);
  ASSERT_EQ(reader.SetString("langdir", "german"), 0);
  ASSERT_EQ(reader.SetInt("vsync", 1), 0);
  ASSERT_EQ(reader.Save(reader.m_FileName.GetText()), 0);
  EXPECT_EQ(ReadBytes("utf8_mark/game.cfg"), kUtf8Mark + "windowed = 0\r\nlangdir \"german\"\r\n\r\nvsync=1");
}

TEST(ByteOrderMarks, TextWithAUtf16MarkIsReadButNeverWrittenBack) {
  const std::string kUtf16Le("\xFF\xFEw\0=\0001\0\r\0\n\0", 12);
  const std::string kUtf16Be("\xFE\xFF\0w\0=\0001\0\r\0\n", 12);
  // Each case a file of its own name: a second identical warning line would only be counted.
  const struct {
    const char* name;
    std::string file;
    int result;
  } cases[] = {
      {"little_endian", kUtf16Le, 2},          {"big_endian", kUtf16Be, 2},
      {"mark_later_on", "a=1\r\n\xFF\xFE", 0}, {"one_byte_of_a_mark", "\xFF", 0},
      {"utf8_mark", kUtf8Mark + "a=1", 0},
  };
  const auto folder = FreshFolder("utf16_mark");
  for (const auto& c : cases) {
    const std::string fileName = std::string("utf16_mark\\") + c.name + ".cfg";
    WriteBytes(folder / (std::string(c.name) + ".cfg"), c.file);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load(fileName.c_str()), 0) << c.name;
    EXPECT_EQ(TextOf(reader), c.file) << c.name;
    LogWatch log;
    EXPECT_EQ(reader.Save(fileName.c_str()), c.result) << c.name;
    EXPECT_EQ(ReadBytes(folder / (std::string(c.name) + ".cfg")), c.file) << c.name;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
    if (c.result == 0) continue;
    const std::string refusal = "Can not save file " + fileName + ": UTF-16 text";
    EXPECT_EQ(reader.m_ErrorText, refusal) << c.name;
    EXPECT_EQ(log.NewEntries(), std::vector<std::string>{"Warning:ConfigFileReader: " + refusal}) << c.name;
  }
}
}  // namespace
