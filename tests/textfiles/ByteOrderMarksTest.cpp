// Files as editors leave them: a UTF-8 byte order mark before the first key is not part of its
// line and survives a save; 16-bit text (a UTF-16 mark) is not loaded and never written back.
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
    ASSERT_EQ(reader.Load("utf8_mark\\game.cfg"), kOk) << c.firstLine;
    EXPECT_EQ(reader.FindKeyLine(-1, c.key), 0) << c.firstLine;
  }
  WriteBytes("utf8_mark/game.cfg", kUtf8Mark + "windowed = 1\r\nlangdir \"english\"\r\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("utf8_mark\\game.cfg"), kOk);
  double windowed = 0;
  EXPECT_EQ(reader.GetNumber("windowed", windowed), kOk);
  EXPECT_EQ(windowed, 1);
  ASSERT_EQ(reader.SetInt("windowed", 0), kOk);
  ASSERT_EQ(reader.SetString("langdir", "german"), kOk);
  ASSERT_EQ(reader.SetInt("vsync", 1), kOk);
  ASSERT_EQ(reader.Save(reader.m_FileName.GetText()), kOk);
  EXPECT_EQ(ReadBytes("utf8_mark/game.cfg"), kUtf8Mark + "windowed = 0\r\nlangdir \"german\"\r\n\r\nvsync=1");
}

const std::string kUtf16Le("\xFF\xFEw\0=\0001\0\r\0\n\0", 12);
const std::string kUtf16Be("\xFE\xFF\0w\0=\0001\0\r\0\n", 12);

// 16-bit text read as bytes would show every key as absent: Load refuses it at once, naming the
// encoding in its text and the log.
TEST(ByteOrderMarks, ConfigurationWithAUtf16MarkIsNotLoaded) {
  // Each case a file of its own name: a second identical warning line would only be counted.
  const struct {
    const char* name;
    std::string file;
    LoadResult result;
  } cases[] = {
      {"little_endian", kUtf16Le, kCannotOpen},  {"big_endian", kUtf16Be, kCannotOpen},
      {"mark_later_on", "a=1\r\n\xFF\xFE", kOk}, {"one_byte_of_a_mark", "\xFF", kOk},
      {"utf8_mark", kUtf8Mark + "a=1", kOk},
  };
  const auto folder = FreshFolder("utf16_mark");
  for (const auto& c : cases) {
    const std::string fileName = std::string("utf16_mark\\") + c.name + ".cfg";
    WriteBytes(folder / (std::string(c.name) + ".cfg"), c.file);
    ConfigFileReader reader;
    LogWatch log;
    ASSERT_EQ(reader.Load(fileName.c_str()), c.result) << c.name;
    if (c.result == kOk) {
      EXPECT_EQ(TextOf(reader), c.file) << c.name;
      continue;
    }
    EXPECT_EQ(reader.m_Loaded, 0) << c.name;
    EXPECT_EQ(reader.m_TextSize, 0) << c.name;
    const std::string refusal = "Can not open file " + fileName + ": UTF-16 text";
    EXPECT_EQ(reader.m_ErrorText, refusal) << c.name;
    EXPECT_EQ(log.NewEntries(), std::vector<std::string>{"Warning:ConfigFileReader: " + refusal}) << c.name;
  }
}

// A text reader that took the 16-bit text as bytes never writes 8-bit lines into it.
TEST(ByteOrderMarks, TextWithAUtf16MarkIsNeverWrittenBack) {
  const auto folder = FreshFolder("utf16_save");
  for (const std::string& file : {kUtf16Le, kUtf16Be}) {
    WriteBytes(folder / "game.cfg", file);
    TextFileReader reader;
    reader.m_FileName.Assign("utf16_save\\game.cfg");
    ASSERT_EQ(reader.ReadWholeFile(), kOk);
    ASSERT_EQ(reader.IndexLines(), kOk);
    LogWatch log;
    EXPECT_EQ(reader.Save("utf16_save\\game.cfg"), kNotReplaced);
    EXPECT_EQ(reader.m_SaveFailure, kSaveUtf16Text);
    EXPECT_STREQ(reader.m_ErrorText, "Can not save file utf16_save\\game.cfg: UTF-16 text");
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), file);
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
  }
}
}  // namespace
