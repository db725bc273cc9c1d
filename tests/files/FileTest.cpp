// File on plain files: open and create, virtual files, strings, size,
// truncation, the handle counter and the error override.
#include "files/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "FilesTestSupport.h"

namespace {
const char kPath[] = "file_test.bin";
const Bytes kTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(kPath, kTen); }
  void TearDown() override { remove(kPath); }
};
}  // namespace

TEST_F(FileTest, reads_plain_and_virtual_files_alike) {
  for (bool isVirtual : {false, true}) {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, isVirtual ? FileMode::kInMemory : FileMode::kOnDisk,
                          FileFailure::kReported));
    EXPECT_EQ(file.GetSize(), 10);
    unsigned char out[4];
    file.SetPosition(3);
    ASSERT_TRUE(file.Read(4, out));
    EXPECT_EQ(0, memcmp(out, &kTen[3], 4));
    EXPECT_EQ(file.m_Position, 7);
    EXPECT_TRUE(file.Read(0, out));
  }
}

TEST_F(FileTest, virtual_read_past_the_end_fails_quietly_plain_read_throws) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  unsigned char out[16] = {0xEE};
  file.SetPosition(8);
  EXPECT_FALSE(file.Read(4, out));
  EXPECT_EQ(out[0], 0xEE);
  EXPECT_EQ(file.m_Position, 8);
  file.SetPosition(-1);
  EXPECT_FALSE(file.Read(1, out)) << "a negative position never reads before the buffer";

  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  file.SetPosition(8);
  EXPECT_EQ(ThrownMessage([&] { file.Read(4, out); }).rfind("file_test.bin: Error reading from file (", 0),
            0u);
}

TEST_F(FileTest, virtual_writes_grow_the_buffer_and_land_on_disk_at_close) {
  {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
    file.SetPosition(10);
    Bytes big = RandomBytes(100000, 1);
    ASSERT_TRUE(file.Write(static_cast<int>(big.size()), big.data()));
    EXPECT_EQ(file.GetSize(), 100010) << "a virtual file's size is its buffer's";
    EXPECT_GE(file.m_Capacity, 100010 + 32768);
    EXPECT_EQ(ReadBytes(kPath), kTen) << "nothing is written before Close";
  }
  Bytes onDisk = ReadBytes(kPath);
  ASSERT_EQ(onDisk.size(), 100010u);
  EXPECT_EQ(Bytes(onDisk.begin(), onDisk.begin() + 10), kTen);
}

TEST_F(FileTest, virtual_write_behind_the_end_leaves_zeros) {
  {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
    file.SetPosition(14);
    unsigned char one = 0x77;
    ASSERT_TRUE(file.Write(1, &one));
  }
  Bytes expected = kTen;
  expected.insert(expected.end(), {0, 0, 0, 0, 0x77});
  EXPECT_EQ(ReadBytes(kPath), expected);
}

TEST_F(FileTest, plain_writes_go_straight_to_the_stream) {
  File file;
  ASSERT_TRUE(file.Create(kPath, FileCreation::kReadWrite, FileFailure::kReported));
  EXPECT_EQ(file.m_Readable, 1);
  Bytes data = {1, 2, 3};
  ASSERT_TRUE(file.Write(3, data.data()));
  EXPECT_EQ(file.m_Modified, 1);
  EXPECT_EQ(file.GetSize(), 3);
  file.SetPosition(0);
  unsigned char out[3];
  ASSERT_TRUE(file.Read(3, out));
  file.Close();
  EXPECT_EQ(ReadBytes(kPath), data);
  EXPECT_EQ(file.GetFileName().GetText(), std::string(kPath)) << "Close keeps the name";
}

TEST_F(FileTest, zero_byte_write_does_not_mark_modified) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
  EXPECT_TRUE(file.Write(0, nullptr));
  EXPECT_EQ(file.m_Modified, 0);
}

TEST_F(FileTest, strings_are_length_prefixed) {
  {
    File file;
    ASSERT_TRUE(file.Create(kPath, FileCreation::kWriteOnly, FileFailure::kReported));
    ASSERT_TRUE(file.WriteString(String("abc")));
    ASSERT_TRUE(file.WriteString(String("")));
  }
  EXPECT_EQ(ReadBytes(kPath), (Bytes{3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0}));

  WriteBytes(kPath, {3, 0, 0, 0, 'a', 'b', 'c', 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0, 0, 0, 'x'});
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  String text("old");
  ASSERT_TRUE(file.ReadString(text));
  EXPECT_STREQ(text.GetText(), "abc");
  ASSERT_TRUE(file.ReadString(text));
  EXPECT_EQ(text.GetLength(), 0);
  ASSERT_TRUE(file.ReadString(text)) << "a negative length reads as empty";
  EXPECT_EQ(text.GetLength(), 0);
  EXPECT_FALSE(file.ReadString(text)) << "length 16 with one byte left";
  EXPECT_EQ(text.GetLength(), 0);

  // On a stream, a length past the end is a short read, which throws.
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  file.SetPosition(15);
  EXPECT_EQ(
      ThrownMessage([&] { file.ReadString(text); }).rfind("file_test.bin: Error reading from file (", 0), 0u);
}

TEST_F(FileTest, delete_data_cuts_plain_and_virtual_files) {
  for (bool isVirtual : {false, true}) {
    WriteBytes(kPath, kTen);
    {
      File file;
      ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite,
                            isVirtual ? FileMode::kInMemory : FileMode::kOnDisk, FileFailure::kReported));
      file.DeleteData(20);
      EXPECT_EQ(file.m_Modified, 0) << "not shorter: nothing happens";
      file.DeleteData(4);
      EXPECT_EQ(file.m_Size, 4);
      EXPECT_EQ(file.m_Position, 4);
      unsigned char more = 0x99;
      ASSERT_TRUE(file.Write(1, &more));
    }
    EXPECT_EQ(ReadBytes(kPath), (Bytes{0, 1, 2, 3, 0x99})) << isVirtual;
  }
}

TEST_F(FileTest, delete_data_not_shorter_is_allowed_on_read_only_files) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  file.DeleteData(10);
  EXPECT_EQ(ThrownMessage([&] { file.DeleteData(5); }),
            "file_test.bin: Can not delete data without write permission");
  file.Close();
  EXPECT_EQ(ReadBytes(kPath), kTen);
}

TEST_F(FileTest, close_with_keep_data_hands_the_buffer_over) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  unsigned char* data = file.m_Data;
  file.Close(true);
  EXPECT_EQ(file.m_Data, nullptr);
  EXPECT_EQ(0, memcmp(data, kTen.data(), 10));
  free(data);
}

TEST_F(FileTest, open_and_create_count_handles) {
  unsigned int before = File::m_OpenHandlesCount;
  File a, b;
  ASSERT_TRUE(a.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kQuiet));
  ASSERT_TRUE(b.Create("file_test_2.bin", FileCreation::kWriteOnly, FileFailure::kQuiet));
  EXPECT_EQ(File::m_OpenHandlesCount, before + 2);
  ASSERT_TRUE(a.Open(kPath, FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kQuiet))
      << "reopening closes first";
  EXPECT_EQ(File::m_OpenHandlesCount, before + 2);
  a.Close();
  b.Close();
  a.Close();
  EXPECT_EQ(File::m_OpenHandlesCount, before);
  remove("file_test_2.bin");
}

TEST_F(FileTest, backslash_paths_open_on_every_build) {
  std::filesystem::create_directory("sub");
  WriteBytes("sub/x.bin", kTen);
  File file;
  EXPECT_TRUE(file.Open("sub\\x.bin", FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  file.Close();
  remove("sub/x.bin");
}

TEST_F(FileTest, error_text_carries_the_file_name_as_text) {
  // A name that is itself a format must come out verbatim.
  const char* name = "%s%n%x.bin";
  WriteBytes(name, kTen);
  File file;
  ASSERT_TRUE(file.Open(name, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  EXPECT_EQ(ThrownMessage([&] { file.Write(1, "x"); }), "%s%n%x.bin: File is not writeable");
  EXPECT_EQ(ThrownName([&] { file.Write(1, "x"); }), "File");
  file.Close();
  remove(name);

  File unnamed;
  EXPECT_EQ(ThrownMessage([&] { unnamed.Read(1, nullptr); }), ": File is not readable");
}

TEST_F(FileTest, error_text_is_cut_when_the_name_is_long) {
  std::string longName(1500, 'n');
  File file;
  file.Open(longName.c_str(), FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kQuiet);
  std::string message = ThrownMessage([&] { file.Write(1, "x"); });
  EXPECT_EQ(message, longName.substr(0, 1023));
}
