// The file layer under File: path calls and the fault injection.
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "FilesTestSupport.h"
#include "platform/FaultInjection.h"

TEST(FileSystem, move_replaces_and_delete_removes) {
  std::filesystem::create_directory("fs");
  WriteBytes("fs/a.bin", {1});
  WriteBytes("fs/b.bin", {2, 2});
  EXPECT_TRUE(FileExists("fs\\a.bin"));
  EXPECT_EQ(MoveFileOver("fs\\a.bin", "fs\\b.bin"), 0);
  EXPECT_FALSE(FileExists("fs/a.bin"));
  EXPECT_EQ(ReadBytes("fs/b.bin"), Bytes{1});
  EXPECT_EQ(MoveFileOver("fs\\missing.bin", "fs\\b.bin"), ENOENT);
  EXPECT_EQ(ReadBytes("fs/b.bin"), Bytes{1}) << "a failed move leaves the target alone";
  EXPECT_TRUE(DeleteFilePath("fs\\b.bin"));
  EXPECT_FALSE(DeleteFilePath("fs\\b.bin"));
  EXPECT_FALSE(FileExists("fs\\b.bin"));
}

TEST(FileSystem, open_failure_sets_errno) {
  errno = 0;
  EXPECT_EQ(OpenFile("fs_missing\\x.bin", "rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  // The C runtime's own text, the same in glibc and msvcrt.
  EXPECT_STREQ(ErrorText(ENOENT), "No such file or directory");
  EXPECT_STREQ(ErrorText(EACCES), "Permission denied");
}

TEST(FileSystem, set_file_length_cuts_and_extends) {
  WriteBytes("fs_length.bin", {1, 2, 3, 4, 5});
  FILE* stream = OpenFile("fs_length.bin", "r+b");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(SetFileLength(stream, 2), 0);
  EXPECT_EQ(SetFileLength(stream, 4), 0);
  EXPECT_NE(SetFileLength(stream, -1), 0);
  CloseFile(stream);
  EXPECT_EQ(ReadBytes("fs_length.bin"), (Bytes{1, 2, 0, 0}));
  remove("fs_length.bin");
}

TEST(FaultInjection, disk_full_stores_what_fits_then_fails_every_write) {
  FILE* stream = OpenFile("fs_full.bin", "wb");
  ASSERT_NE(stream, nullptr);
  SimulateDiskFull(5);
  EXPECT_EQ(WriteToFile("abc", 3, stream), 3u);
  errno = 0;
  EXPECT_EQ(WriteToFile("defg", 4, stream), 2u);
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(WriteToFile("h", 1, stream), 0u);
  ClearFileFaults();
  EXPECT_EQ(WriteToFile("i", 1, stream), 1u);
  CloseFile(stream);
  EXPECT_EQ(ReadBytes("fs_full.bin"), (Bytes{'a', 'b', 'c', 'd', 'e', 'i'}));
  remove("fs_full.bin");
}

TEST(FaultInjection, counted_faults_hit_only_the_next_calls) {
  WriteBytes("fs_faults.bin", {1, 2, 3});
  FILE* stream = OpenFile("fs_faults.bin", "r+b");
  ASSERT_NE(stream, nullptr);
  FailNextSeeks(1);
  FailNextSetLengths(1);
  EXPECT_NE(SeekFile(stream, 0, SEEK_SET), 0);
  EXPECT_EQ(SeekFile(stream, 0, SEEK_SET), 0);
  EXPECT_NE(SetFileLength(stream, 1), 0);
  EXPECT_EQ(SetFileLength(stream, 1), 0);
  FailNextCloses(1);
  EXPECT_EQ(CloseFile(stream), EOF);
  ClearFileFaults();
  EXPECT_TRUE(DeleteFilePath("fs_faults.bin")) << "the failed close still released the file";
}
