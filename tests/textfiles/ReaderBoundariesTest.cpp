// The edges of the text readers' rules, one byte either side: the file time a load takes,
// the 'A' that ends the prefix-matching keys, byte 127 after a brace, the 127 characters of a
// number text, the longest last line a key can still be appended after, and the empty
// language list, which logs nothing at all.
#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <sys/utime.h>
#else
#include <utime.h>
#endif

#include "TestFiles.h"
#include "base/ErrorClass.h"
#include "base/Log.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/LineIndex.h"
#include "textfiles/TextDataFileReader.h"

namespace {

// 2009-02-13 23:31:30 UTC, far from any time a file of the test run gets by itself.
const int kFileTime = 1234567890;

void SetModificationTime(const std::string& path, int time) {
#ifdef _WIN32
  _utimbuf times = {time, time};
  ASSERT_EQ(_utime(path.c_str(), &times), 0);
#else
  utimbuf times = {time, time};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
#endif
}

TEST(ReaderBoundaries, EveryLoadTakesTheFilesModificationTime) {
  WriteBytes("timed.txt", "key=1\r\n");
  SetModificationTime("timed.txt", kFileTime);
  TextFileReader text;
  text.m_FileName = "timed.txt";
  ASSERT_EQ(text.ReadWholeFile(), kOk);
  EXPECT_EQ(text.m_FileTime, kFileTime) << "ReadWholeFile";

  ConfigFileReader config;
  ASSERT_EQ(config.Load("timed.txt"), kOk);
  EXPECT_EQ(config.m_FileTime, kFileTime) << "Load";

  FreshFolder("lang");
  WriteBytes("lang/languages.cfg", "\"English\" \"english\"\r\n");
  SetModificationTime("lang/languages.cfg", kFileTime);
  TextDataFileReader languages;
  ASSERT_EQ(languages.OpenLanguageList(), kLanguageListLoaded);
  EXPECT_EQ(languages.m_FileTime, kFileTime) << "OpenLanguageList";
}

// Keys whose first character lies below 'A' (65) match as prefixes; from 'A' on, the key must be
// followed by a blank or '=' (and so cannot end its line).
TEST(ReaderBoundaries, KeysFromAOnMustBeFollowedByABlankOrEquals) {
  WriteBytes("keys.cfg", "AB=1\r\n@B=2\r\nAlpha\r\n@lpha");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("keys.cfg"), kOk);
  const struct {
    int line;
    const char* key;
    int offset;
  } cases[] = {
      {0, "A", -1},      // 'A' itself: "AB" is another key
      {1, "@", 0},       // '@' (64): a prefix is enough
      {2, "Alpha", -1},  // ends at the line's end
      {3, "@lpha", 0},   // ends at the end of the text, still a match below 'A'
  };
  for (const auto& c : cases) EXPECT_EQ(reader.FindKeyInLine(c.line, c.key), c.offset) << c.key;
}

// After a brace only blanks and bytes outside 33 to 127 may follow on its line.
TEST(ReaderBoundaries, ByteAfterABraceIsRefusedFrom33To127) {
  const struct {
    unsigned char after;
    bool refused;
  } cases[] = {{' ', false}, {31, false}, {33, true}, {126, true}, {127, true}, {128, false}, {255, false}};
  for (const auto& c : cases) {
    for (const char* brace : {"{", "}"}) {
      std::string block = std::string(brace) == "{" ? std::string("{") + char(c.after) + "\r\n}\r\n"
                                                    : std::string("{\r\n}") + char(c.after) + "\r\n";
      WriteBytes("brace.cfg", "#entry\r\n" + block);
      ConfigFileReader reader;
      int line = std::string(brace) == "{" ? 1 : 2;
      std::string expected =
          c.refused ? "Invalid block start/end in file 'brace.cfg' at line " + std::to_string(line)
                    : "(nothing thrown)";
      EXPECT_EQ(ThrownMessage([&] { reader.Load("brace.cfg"); }), expected)
          << "byte " << int(c.after) << " after '" << brace << "'";
    }
  }
}

// A number text is read from at most 127 characters: here the 127th is the 1, the 128th a 9.
TEST(ReaderBoundaries, NumberTextEndsAfter127Characters) {
  WriteBytes("number.cfg", std::string(126, '0') + "19");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("number.cfg"), kOk);
  EXPECT_EQ(reader.ParseNumber(0), 1.0);
  EXPECT_EQ(reader.ParseNumber(1), 19.0);  // all 127 characters from the second on
}

// A last line may be of any length, but a key appended after it puts a line break behind it:
// up to 65535 bytes the file then still loads, from 65536 on the key is refused.
TEST(ReaderBoundaries, KeysAreAppendedAfterALastLineOfUpTo65535Bytes) {
  const struct {
    int lastLine;
    ConfigKeyResult result;
  } cases[] = {{kMaxLineLength, kOk}, {kMaxLineLength + 1, kCannotAppendKey}};
  for (const auto& c : cases) {
    std::string text = "a=1\r\n" + std::string(c.lastLine, 'x');
    WriteBytes("long_last.cfg", text);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("long_last.cfg"), kOk);
    EXPECT_EQ(reader.SetInt("added", 7), c.result) << c.lastLine;
    EXPECT_EQ(reader.SetString("named", "v"), c.result) << c.lastLine;
    ASSERT_EQ(reader.Save("long_last.cfg"), kOk);
    std::string expected = c.result == kOk ? text + "\r\nadded=7\r\nnamed=\"v\"" : text;
    EXPECT_EQ(ReadBytes("long_last.cfg"), expected) << c.lastLine;
    ConfigFileReader again;
    EXPECT_EQ(again.Load("long_last.cfg"), kOk) << c.lastLine;
  }
}

TEST(ReaderBoundaries, EmptyLanguageListLogsNothing) {
  FreshFolder("lang");
  WriteBytes("lang/languages.cfg", "");
  const int entries = LogEntryCount;
  const int warnings = WarningCount;
  const unsigned int repeats = WarningRepeatCount;
  TextDataFileReader reader;
  ASSERT_EQ(reader.OpenLanguageList(), kLanguageListLoaded);
  // The dialog's reading: name and directory, then the next line, until a text is missing.
  int languages = 0;
  String name, directory;
  while (reader.ReadQuotedString(name) == kOk && reader.ReadQuotedString(directory) == kOk) {
    ++languages;
    reader.GotoLine(reader.GetCurrentLine() + 1);
  }
  EXPECT_EQ(languages, 0);
  EXPECT_EQ(LogEntryCount, entries);
  EXPECT_EQ(WarningCount, warnings);
  EXPECT_EQ(WarningRepeatCount, repeats);
}

}  // namespace
