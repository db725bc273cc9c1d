// Writes of File that no ordinary save takes: refused sizes of an in-memory
// file, a write-back that fails while the object dies, and a file created on
// disk and given a compression id before it is written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "FilesTestSupport.h"
#include "base/ErrorClass.h"
#include "files/File.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"

namespace {
const char kPath[] = "write_edges.bin";

class FileWriteEdges : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(kPath, {1, 2, 3}); }
  void TearDown() override {
    ClearFileFaults();
    remove(kPath);
  }
};

std::string Refusal(int error) {
  return std::string(kPath) + ": Error writing to file (" + ErrorText(error) + ")";
}
}  // namespace

// An in-memory file never grows to 2 GiB (nor allocates on the way there),
// and a negative count or position is refused, not used as a memcpy size.
TEST_F(FileWriteEdges, InMemoryWritesThatCannotBeStoredAreRefused) {
  struct Case {
    const char* what;
    int position;
    int count;
    int error;
  } cases[] = {
      {"a negative count", 1, -1, EINVAL},
      {"a negative position", -1, 1, EINVAL},
      {"an end beyond 2 GiB", 0x7FFFFFF0, 0x100, EFBIG},
      {"an end whose spare room passes 2 GiB", 0x7FFFFFFF - 0x8000, 1, EFBIG},
  };
  const unsigned char bytes[0x100] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
    file.SetPosition(c.position);
    EXPECT_EQ(ThrownMessage([&] { file.Write(c.count, bytes); }), Refusal(c.error));
    EXPECT_EQ(file.m_Size, 3) << "nothing is stored";
  }
  EXPECT_EQ(ReadBytes(kPath), (Bytes{1, 2, 3}));
}

// The destructor cannot throw: a write-back that fails there is logged, and
// the stream is closed all the same.
TEST_F(FileWriteEdges, FailedWriteBackInTheDestructorIsLoggedNotThrown) {
  unsigned int before = File::m_OpenHandlesCount;
  LastErrorText[0] = '\0';
  {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
    const Bytes data(100, 0x55);
    ASSERT_TRUE(file.Write(100, data.data()));
    SimulateDiskFull(10);
  }
  EXPECT_EQ(File::m_OpenHandlesCount, before);
  EXPECT_EQ(std::string(LastErrorText).rfind(std::string(kPath) + ": Error writing to file (", 0), 0u)
      << LastErrorText;
}

// A file created on disk (a stream, not in memory) and given an algorithm id
// is written compressed when it closes, and reads back as what was written.
TEST_F(FileWriteEdges, CreatedFileGivenACompressionIdIsWrittenCompressed) {
  const Bytes text = MixedBytes(5000, 7);
  for (int algorithm : {1, 2, 3}) {
    SCOPED_TRACE(algorithm);
    {
      File file;
      ASSERT_TRUE(file.Create(kPath, FileCreation::kReadWrite, FileFailure::kReported));
      file.m_Compression = algorithm;
      ASSERT_TRUE(file.Write(static_cast<int>(text.size()), text.data()));
    }
    Bytes stored = ReadBytes(kPath);
    ASSERT_GE(stored.size(), 6u);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6),
              (Bytes{0xA7, 0x51, 0x5A, 0xA7, 1, static_cast<unsigned char>(algorithm)}));
    EXPECT_EQ(Bytes(stored.begin() + 6, stored.end()), CompressWith(algorithm, text));

    File reread;
    ASSERT_TRUE(reread.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
    EXPECT_EQ(reread.m_Compression, algorithm);
    Bytes back(static_cast<size_t>(reread.GetSize()));
    ASSERT_TRUE(reread.Read(static_cast<int>(back.size()), back.data()));
    EXPECT_EQ(back, text);
  }
}
