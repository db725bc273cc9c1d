// A write that the kernel refuses, not a fault hook: with the file size limit
// of the process at a few bytes, writing the temporary file fails with EFBIG;
// with it just above a hard-linked file's size, as a quota does, the room a
// longer text needs in the file itself is refused.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../TestFiles.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// Lowers the soft file size limit while it lives; SIGXFSZ is ignored so the
// write fails instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_;
  void (*previousHandler_)(int);
};

TEST(TextFileSave, AWriteTheKernelRefusesLeavesTheOldFile) {
  std::filesystem::path folder = FreshFolder("kernel_refusal");
  const std::string old = "a=1\r\nb=\"text\"\r\n";
  WriteBytes(folder / "game.cfg", old);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("kernel_refusal\\game.cfg"), kOk);
  ASSERT_EQ(reader.SetInt("a", 2), kOk);
  SaveResult result = kOk;
  {
    FileSizeLimit limit(4);
    result = reader.Save("kernel_refusal\\game.cfg");
  }
  EXPECT_EQ(result, kNotWritten);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), old);
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
  EXPECT_NE(std::strstr(reader.m_ErrorText, std::strerror(EFBIG)), nullptr) << reader.m_ErrorText;
}

// The new text is longer and differs from its first byte: written from the
// start, the file would be cut at the limit with the start of the new text
// and the end of the old one under both names.
TEST(TextFileSave, AQuotaOnAHardLinkedFileLeavesBothNamesAsTheyWere) {
  std::filesystem::path folder = FreshFolder("kernel_quota");
  const std::string old = "a=1\r\nb=\"" + std::string(6000, 'o') + "\"\r\n";
  WriteBytes(folder / "game.cfg", old);
  std::filesystem::create_hard_link(folder / "game.cfg", folder / "other.cfg");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("kernel_quota\\game.cfg"), kOk);
  ASSERT_EQ(reader.SetInt("a", 22222), kOk);
  ASSERT_EQ(reader.SetString("c", std::string(5000, 'n').c_str()), kOk);
  SaveResult result = kOk;
  {
    FileSizeLimit limit(old.size() + 100);
    result = reader.Save("kernel_quota\\game.cfg");
  }
  EXPECT_EQ(result, kNotWritten);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), old);
  EXPECT_EQ(ReadBytes(folder / "other.cfg"), old);
  EXPECT_EQ(std::filesystem::hard_link_count(folder / "game.cfg"), 2u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names.size(), 2u) << "a copy or temporary file was left";
  EXPECT_NE(std::strstr(reader.m_ErrorText, std::strerror(EFBIG)), nullptr) << reader.m_ErrorText;
}
}  // namespace
