// File on compressed files: decompression on Open, recompression on Close,
// and the headers that are read plainly.
#include <gtest/gtest.h>

#include <cstring>

#include "FilesTestSupport.h"
#include "base/ErrorClass.h"
#include "files/File.h"

namespace {
const char kPath[] = "compressed_test.bin";

Bytes CompressedFile(int algorithm, const Bytes& contents) {
  Bytes file = {0xA7, 0x51, 0x5A, 0xA7, 1, static_cast<unsigned char>(algorithm)};
  Bytes packed = CompressWith(algorithm, contents);
  file.insert(file.end(), packed.begin(), packed.end());
  return file;
}

Bytes ReadAll(File& file) {
  Bytes out(file.GetSize());
  if (!out.empty()) {
    EXPECT_TRUE(file.Read(static_cast<int>(out.size()), out.data()));
  }
  return out;
}

class CompressedFileTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { remove(kPath); }
};
}  // namespace

TEST_P(CompressedFileTest, read_only_open_decompresses_and_never_rewrites) {
  Bytes contents = MixedBytes(70000, 21);
  Bytes onDisk = CompressedFile(GetParam(), contents);
  WriteBytes(kPath, onDisk);
  for (bool isVirtual : {false, true}) {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, isVirtual ? FileMode::kInMemory : FileMode::kOnDisk,
                          FileFailure::kReported));
    EXPECT_EQ(file.m_Virtual, 1);
    EXPECT_EQ(file.m_Compression, GetParam());
    EXPECT_EQ(file.m_Position, 0);
    EXPECT_EQ(ReadAll(file), contents);
    file.Close();
    EXPECT_EQ(ReadBytes(kPath), onDisk);
  }
}

TEST_P(CompressedFileTest, written_file_is_compressed_again_with_its_algorithm) {
  Bytes contents = MixedBytes(40000, 22);
  WriteBytes(kPath, CompressedFile(GetParam(), contents));
  Bytes appended = {'e', 'n', 'd'};
  {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kOnDisk, FileFailure::kReported));
    file.SetPosition(file.GetSize());
    ASSERT_TRUE(file.Write(3, appended.data()));
  }
  contents.insert(contents.end(), appended.begin(), appended.end());
  Bytes onDisk = ReadBytes(kPath);
  ASSERT_GE(onDisk.size(), 6u);
  EXPECT_EQ(onDisk, CompressedFile(GetParam(), contents));

  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  EXPECT_EQ(ReadAll(file), contents);
}

TEST_P(CompressedFileTest, shrinking_contents_shorten_the_file) {
  WriteBytes(kPath, CompressedFile(GetParam(), RandomBytes(30000, 3)));
  {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
    file.DeleteData(10);
  }
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  EXPECT_EQ(ReadAll(file), RandomBytes(10, 3));
}

INSTANTIATE_TEST_SUITE_P(StoredRunLengthLzma, CompressedFileTest, ::testing::Values(1, 2, 3, 4));

TEST(CompressedFileHeader, other_versions_and_algorithm_0_read_plainly) {
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"version 2", {0xA7, 0x51, 0x5A, 0xA7, 2, 1, 0, 0, 0, 0, 0}},
      {"algorithm 0", {0xA7, 0x51, 0x5A, 0xA7, 1, 0, 'a', 'b'}},
      {"other magic", {0xA7, 0x51, 0x5A, 0xA8, 1, 1, 0, 0, 0, 0, 0}},
      {"header without algorithm byte", {0xA7, 0x51, 0x5A, 0xA7, 1}},
  };
  for (const Case& c : cases) {
    for (bool isVirtual : {false, true}) {
      WriteBytes(kPath, c.file);
      File file;
      ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite,
                            isVirtual ? FileMode::kInMemory : FileMode::kOnDisk, FileFailure::kReported))
          << c.name;
      EXPECT_EQ(file.m_Compression, 0) << c.name;
      EXPECT_EQ(file.m_Position, 0) << c.name;
      EXPECT_EQ(ReadAll(file), c.file) << c.name;
    }
  }
  remove(kPath);
}

TEST(CompressedFileHeader, damaged_lzma_stream_is_reported_and_reads_empty) {
  Bytes onDisk = CompressedFile(2, MixedBytes(5000, 4));
  onDisk.resize(onDisk.size() / 2);
  WriteBytes(kPath, onDisk);
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  EXPECT_STREQ(LastErrorText, "Damaged compressed data, read as empty: file:'compressed_test.bin'");
  EXPECT_EQ(file.GetSize(), 0);
  file.Close();
  EXPECT_EQ(ReadBytes(kPath), onDisk);
  remove(kPath);
}

TEST(CompressedFileHeader, damaged_run_length_stream_throws_from_open) {
  WriteBytes(kPath, {0xA7, 0x51, 0x5A, 0xA7, 1, 1, 1, 8, 0, 0, 0, 4, 1, 2, 3, 4});
  File file;
  EXPECT_EQ(ThrownMessage(
                [&] { file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported); }),
            "Buffer end validation failed");
  file.Close();
  remove(kPath);
}
