// Why a load failed, as the readers note it for the player's box (m_LoadFailure, m_FailedLine
// from 0), whether the load returns its refusal or throws; the next good load clears it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TestFiles.h"
#include "platform/FaultInjection.h"
#include "textfiles/ConfigFileReader.h"

namespace {

class LoadFailureNotes : public ::testing::Test {
 protected:
  void TearDown() override { ClearFileFaults(); }
};

TEST_F(LoadFailureNotes, EveryFailedLoadNotesWhyAndAGoodLoadClearsIt) {
  const std::string longLine(kMaxLineLength + 1, 'x');
  const struct {
    const char* name;
    std::function<void()> arrange;  // in a fresh folder "load", the file "load/game.cfg"
    LoadFailure cause;
    int line;
  } cases[] = {
      {"missing file", [] {}, kLoadMissing, -1},
      {"missing folder", [] { std::filesystem::remove_all("load"); }, kLoadMissing, -1},
      {"a folder by the file's name", [] { std::filesystem::create_directories("load/game.cfg"); },
       kLoadUnreadable, -1},
      {"UTF-16 text", [] { WriteBytes("load/game.cfg", std::string("\xFF\xFEx\0=\0001\0", 8)); },
       kLoadUtf16Text, -1},
      {"a line too long", [&] { WriteBytes("load/game.cfg", "a=1\r\n" + longLine + "\r\nb=2\r\n"); },
       kLoadLineTooLong, 1},
      {"a '}' that closes no block", [] { WriteBytes("load/game.cfg", "a=1\r\n#e\r\n}\r\n"); },
       kLoadStrayBrace, 2},
      {"text after a brace", [] { WriteBytes("load/game.cfg", "#e\r\n{ x\r\n}\r\n"); }, kLoadTextAfterBrace,
       1},
      {"a block never closed", [] { WriteBytes("load/game.cfg", "#e\r\na=1\r\n{\r\n"); },
       kLoadUnfinishedBlock, 2},
      {"a stream that fails while the file is opened",
       [] {
         WriteBytes("load/game.cfg", "a=1\r\n");
         FailNextSeeks(1);
       },
       kLoadUnreadable, -1},
  };
  ConfigFileReader reader;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshFolder("load");
    c.arrange();
    try {
      EXPECT_NE(reader.Load("load\\game.cfg"), kOk);
    } catch (const ErrorMsg&) {
      // Broken blocks and failing streams throw; the note is made before.
    }
    ClearFileFaults();
    EXPECT_EQ(reader.m_LoadFailure, c.cause);
    EXPECT_EQ(reader.m_FailedLine, c.line);
    FreshFolder("load");
    WriteBytes("load/game.cfg", "a=1\r\n");
    ASSERT_EQ(reader.Load("load\\game.cfg"), kOk);
    EXPECT_EQ(reader.m_LoadFailure, kLoadSucceeded);
    EXPECT_EQ(reader.m_FailedLine, -1);
  }
}

}  // namespace
