// A compressed file whose data cannot be decoded fails the load of the
// readers that save: read as empty, it would be saved over with the few keys
// the program sets. The log names the damage.
#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "files/FileHeader.h"
#include "platform/FaultInjection.h"
#include "textfiles/ConfigFileReader.h"

TEST(DamagedCompressedLoad, FailsLikeAFileThatCannotBeOpenedAndNamesTheDamage) {
  std::filesystem::path folder = FreshFolder("damaged_compressed");
  const std::string text = "a=1\r\nb=\"" + std::string(3000, 't') + "\"\r\n";
  CompressedBytes form;
  int size = 0;
  ASSERT_EQ(BuildCompressedForm(2, reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()), form, size),
            0);
  const std::string whole(reinterpret_cast<const char*>(form.get()), static_cast<size_t>(size));
  WriteBytes(folder / "game.cfg", whole);
  ConfigFileReader intact;
  ASSERT_EQ(intact.Load("damaged_compressed\\game.cfg"), kOk);
  const std::string damaged = whole.substr(0, whole.size() / 2);
  WriteBytes(folder / "game.cfg", damaged);
  ConfigFileReader reader;
  EXPECT_EQ(reader.Load("damaged_compressed\\game.cfg"), kCannotOpen);
  EXPECT_STREQ(reader.m_ErrorText,
               "Can not open file damaged_compressed\\game.cfg: its compressed data is damaged");
  EXPECT_NE(LogText().find("its compressed data is damaged"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), damaged);
}

// Memory running out at any allocation of a compressed load, the coder's included, fails the
// load as the reader's own "too big": read as empty, the file would be saved over as well.
TEST(DamagedCompressedLoad, MemoryRunningOutAtAnyAllocationFailsTheLoad) {
  std::filesystem::path folder = FreshFolder("compressed_no_memory");
  const std::string text = "a=1\r\n#entry\r\nb=\"" + std::string(3000, 't') + "\"\r\n";
  for (int algorithm : {1, 2, 3, 4}) {
    WriteBytes(folder / "game.cfg", CompressedBytesOf(algorithm, text));
    int allocations = 0;
    for (int after = 0;; ++after) {
      ConfigFileReader reader;
      FailNextAllocations(1, after);
      LoadResult result = reader.Load("compressed_no_memory\\game.cfg");
      const bool faultTaken = PendingAllocationFaults() == 0;
      ClearFileFaults();
      if (!faultTaken) {
        EXPECT_EQ(result, kOk) << algorithm;
        EXPECT_EQ(TextOf(reader), text) << algorithm;
        allocations = after;
        break;
      }
      EXPECT_EQ(result, kTooBig) << "algorithm " << algorithm << ", allocation " << after;
      EXPECT_EQ(reader.m_Loaded, 0) << "algorithm " << algorithm << ", allocation " << after;
      EXPECT_EQ(std::string(reader.m_ErrorText).rfind("File compressed_no_memory\\game.cfg too big", 0), 0u)
          << "algorithm " << algorithm << ", allocation " << after << ": " << reader.m_ErrorText;
    }
    // The file's stored bytes, the decoder's and the reader's allocations are among them.
    EXPECT_GT(allocations, algorithm == 1 ? 5 : 10) << algorithm;
  }
}
