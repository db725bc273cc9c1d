// Memory running out in the text readers, as in a 32-bit process whose address space is used
// up: each reader answers its error, and an edit that cannot get memory leaves the text as it
// was, so nothing the player had is lost.
#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "platform/FaultInjection.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

namespace {
class OutOfMemory : public ::testing::Test {
 protected:
  void TearDown() override { ClearFileFaults(); }
};

TEST_F(OutOfMemory, LoadingAnswersTooBig) {
  FreshFolder("oom_load");
  WriteBytes("oom_load/game.cfg", "a=1\r\n#entry\r\nb=2\r\n");
  // The allocations of a load: text, line starts, line lengths, entries, block depths.
  for (int after = 0; after < 5; ++after) {
    ConfigFileReader reader;
    FailNextAllocations(1, after);
    EXPECT_EQ(reader.Load("oom_load\\game.cfg"), 3) << after;
    EXPECT_STREQ(reader.m_ErrorText, "File oom_load\\game.cfg too big") << after;
    EXPECT_EQ(reader.m_Loaded, 0) << after;
    ClearFileFaults();
    EXPECT_EQ(reader.Load("oom_load\\game.cfg"), 0) << after;
  }
}

TEST_F(OutOfMemory, ReindexingKeepsTheOldIndex) {
  FreshFolder("oom_reindex");
  WriteBytes("oom_reindex/game.cfg", "a=1\r\nb=2\r\nc=3");
  // The allocations of an index: line starts, line lengths.
  for (int after = 0; after < 2; ++after) {
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("oom_reindex\\game.cfg"), 0);
    const int* starts = reader.m_LineStart;
    FailNextAllocations(1, after);
    EXPECT_EQ(reader.IndexLines(), 3) << after;
    ClearFileFaults();
    EXPECT_STREQ(reader.m_ErrorText, "File oom_reindex\\game.cfg too big") << after;
    EXPECT_EQ(reader.m_LineCount, 3) << after;
    EXPECT_EQ(reader.m_LineStart, starts) << after;
    EXPECT_EQ(reader.m_LineStart[2], 10) << after;
    EXPECT_EQ(reader.m_LineLength[2], 3) << after;
  }
}

TEST_F(OutOfMemory, AnEditKeepsTheText) {
  const struct {
    const char* name;
    int allocations;  // that the edit makes
    ConfigKeyResult (*edit)(ConfigFileReader&);
  } cases[] = {
      {"a longer value", 1, [](ConfigFileReader& r) { return r.SetInt("a", 12345); }},
      {"an appended key", 3, [](ConfigFileReader& r) { return r.SetInt("new", 1); }},
      {"an appended text", 3, [](ConfigFileReader& r) { return r.SetString("dir", "german"); }},
      {"an inserted line", 3,
       [](ConfigFileReader& r) -> ConfigKeyResult { return r.InsertLine(0, "first=1"); }},
  };
  FreshFolder("oom_edit");
  WriteBytes("oom_edit/game.cfg", "a=1\r\nb=\"text\"\r\n");
  for (const auto& c : cases) {
    for (int after = 0; after < c.allocations; ++after) {
      ConfigFileReader reader;
      ASSERT_EQ(reader.Load("oom_edit\\game.cfg"), 0);
      const std::string before = TextOf(reader);
      const int lines = reader.m_LineCount, secondLine = reader.m_LineStart[1];
      FailNextAllocations(1, after);
      EXPECT_EQ(c.edit(reader), kOutOfMemory) << c.name << ", allocation " << after;
      ClearFileFaults();
      EXPECT_EQ(TextOf(reader), before) << c.name;
      EXPECT_EQ(reader.m_LineCount, lines) << c.name;
      EXPECT_EQ(reader.m_LineStart[1], secondLine) << c.name;
      EXPECT_EQ(c.edit(reader), 0) << c.name << ": the same edit works once there is memory";
    }
  }
}

TEST_F(OutOfMemory, AppendKeepsTheText) {
  FreshFolder("oom_append");
  WriteBytes("oom_append/game.cfg", "a=1");
  WriteBytes("oom_append/more.cfg", "b=2");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("oom_append\\game.cfg"), 0);
  FailNextAllocations(1);
  EXPECT_EQ(reader.Append("oom_append\\more.cfg", 1), kOutOfMemory);
  EXPECT_EQ(TextOf(reader), "a=1");
  EXPECT_STREQ(reader.m_ErrorText, "Can not append file oom_append\\more.cfg: out of memory");
}

TEST_F(OutOfMemory, TheLanguageListReportsItsFileAsTooBig) {
  FreshFolder("lang");
  WriteBytes("lang/languages.cfg", "\"English\" \"english\"\r\n");
  for (int after = 0; after < 3; ++after) {
    TextDataFileReader reader;
    FailNextAllocations(1, after);
    EXPECT_EQ(ThrownMessage([&] { reader.OpenLanguageList(); }), "lang\\languages.cfg: File too big")
        << after;
  }
}
}  // namespace
