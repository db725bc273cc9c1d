// Memory running out in the text readers, as in a 32-bit process whose address space is used
// up: each reader answers its error, and an edit that cannot get memory leaves the text as it
// was, so nothing the player had is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "files/FileHeader.h"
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
    EXPECT_EQ(reader.Load("oom_load\\game.cfg"), kTooBig) << after;
    EXPECT_STREQ(reader.m_ErrorText, "File oom_load\\game.cfg too big") << after;
    EXPECT_EQ(reader.m_Loaded, 0) << after;
    ClearFileFaults();
    EXPECT_EQ(reader.Load("oom_load\\game.cfg"), kOk) << after;
  }
}

TEST_F(OutOfMemory, ReindexingKeepsTheOldIndex) {
  FreshFolder("oom_reindex");
  WriteBytes("oom_reindex/game.cfg", "a=1\r\nb=2\r\nc=3");
  // The allocations of an index: line starts, line lengths.
  for (int after = 0; after < 2; ++after) {
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("oom_reindex\\game.cfg"), kOk);
    const int* starts = reader.m_LineStart;
    FailNextAllocations(1, after);
    EXPECT_EQ(reader.IndexLines(), kTooBig) << after;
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
    ConfigSetResult (*edit)(ConfigFileReader&);
  } cases[] = {
      {"a longer value", 1, [](ConfigFileReader& r) { return r.SetInt("a", 12345); }},
      {"an appended key", 3, [](ConfigFileReader& r) { return r.SetInt("new", 1); }},
      {"an appended text", 3, [](ConfigFileReader& r) { return r.SetString("dir", "german"); }},
      {"an inserted line", 3,
       [](ConfigFileReader& r) -> ConfigSetResult { return r.InsertLine(0, "first=1"); }},
  };
  FreshFolder("oom_edit");
  WriteBytes("oom_edit/game.cfg", "a=1\r\nb=\"text\"\r\n");
  for (const auto& c : cases) {
    for (int after = 0; after < c.allocations; ++after) {
      ConfigFileReader reader;
      ASSERT_EQ(reader.Load("oom_edit\\game.cfg"), kOk);
      const std::string before = TextOf(reader);
      const int lines = reader.m_LineCount, secondLine = reader.m_LineStart[1];
      FailNextAllocations(1, after);
      EXPECT_EQ(c.edit(reader), kOutOfMemory) << c.name << ", allocation " << after;
      ClearFileFaults();
      EXPECT_EQ(TextOf(reader), before) << c.name;
      EXPECT_EQ(reader.m_LineCount, lines) << c.name;
      EXPECT_EQ(reader.m_LineStart[1], secondLine) << c.name;
      EXPECT_EQ(c.edit(reader), kOk) << c.name << ": the same edit works once there is memory";
    }
  }
}

TEST_F(OutOfMemory, AppendKeepsTheText) {
  FreshFolder("oom_append");
  WriteBytes("oom_append/game.cfg", "a=1");
  WriteBytes("oom_append/more.cfg", "b=2");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("oom_append\\game.cfg"), kOk);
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

// Each allocation of a save fails in turn, the compressor's and the LZMA
// coder's included, over a plain and a compressed file and one with two
// names (written into the file itself): every save leaves a file that loads,
// with either the old text or the whole new one.
TEST_F(OutOfMemory, EveryAllocationOfASaveCanFailAndTheFileStillLoads) {
  const std::string oldText = "a=1\r\nb=\"" + std::string(2000, 'o') + "\"\r\n";
  const std::string newText = "a=2\r\nb=\"" + std::string(2000, 'o') + "\"\r\n";
  struct Case {
    const char* name;
    int algorithm;  // 0 plain
    bool hardLinked;
  };
  for (const Case& c : {Case{"plain", 0, false}, Case{"compressed", 2, false}, Case{"two names", 0, true},
                        Case{"compressed, two names", 3, true}}) {
    int allocations = 0;
    for (int after = 0;; ++after) {
      std::filesystem::path folder = FreshFolder("memory_save");
      std::string onDisk = oldText;
      if (c.algorithm != 0) {
        CompressedBytes form;
        int size = 0;
        ASSERT_EQ(BuildCompressedForm(c.algorithm, reinterpret_cast<const unsigned char*>(oldText.data()),
                                      static_cast<int>(oldText.size()), form, size),
                  0);
        onDisk.assign(reinterpret_cast<const char*>(form.get()), static_cast<size_t>(size));
      }
      WriteBytes(folder / "game.cfg", onDisk);
      if (c.hardLinked) std::filesystem::create_hard_link(folder / "game.cfg", folder / "other.cfg");
      ConfigFileReader reader;
      ASSERT_EQ(reader.Load("memory_save\\game.cfg"), kOk);
      ASSERT_EQ(reader.SetInt("a", 2), kOk);
      FailNextAllocations(1, after);
      SaveResult result = reader.Save("memory_save\\game.cfg");
      bool faultTaken = PendingAllocationFaults() == 0;
      ClearFileFaults();
      ConfigFileReader again;
      ASSERT_EQ(again.Load("memory_save\\game.cfg"), kOk) << c.name << ", allocation " << after;
      EXPECT_EQ(TextOf(again), result == kOk ? newText : oldText) << c.name << ", allocation " << after;
      if (c.algorithm != 0)
        EXPECT_EQ(CompressionInHeader(
                      reinterpret_cast<const unsigned char*>(ReadBytes(folder / "game.cfg").data()), 6),
                  c.algorithm)
            << c.name << ", allocation " << after;
      if (!faultTaken) {
        EXPECT_EQ(result, kOk) << c.name;
        allocations = after;
        break;
      }
    }
    // The coder's allocations are among them.
    EXPECT_GT(allocations, c.algorithm != 0 ? 3 : 0) << c.name;
  }
}
}  // namespace
