// A file that changes under an open File: it shrinks between open and read, or its name is
// removed while it is open. A read then fails with the file's own error, never with stale or
// invented bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/ErrorClass.h"
#include "files/File.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

const char kName[] = "vanishing.bin";
// Larger than a stream buffer, so that a read after the file shrank cannot be served from bytes
// the stream buffered while it opened.
const std::string kContents = std::string(100000, 'x') + "resX=1024\r\n";

void WriteContents() { std::ofstream(kName, std::ios::binary | std::ios::trunc) << kContents; }

void Truncate(const char* path) {
  FILE* other = OpenFile(path, "r+b");
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(SetFileLength(other, 0), 0);
  CloseFile(other);
}

}  // namespace

TEST(VanishingFile, ShrinkingBetweenOpenAndReadFailsTheStreamedRead) {
  WriteContents();
  File file;
  ASSERT_TRUE(file.Open(String(kName), FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  ASSERT_EQ(file.GetSize(), static_cast<int>(kContents.size()));
  Truncate(kName);
  std::string buffer(kContents.size(), '\0');
  try {
    file.Read(static_cast<int>(buffer.size()), &buffer[0]);
    ADD_FAILURE() << "a read of vanished bytes succeeded";
  } catch (const ErrorMsg& error) {
    EXPECT_STREQ(error.name, "File");
    EXPECT_EQ(std::string(error.message).rfind("vanishing.bin: Error reading from file (", 0), 0u)
        << error.message;
  }
  file.Close();
  EXPECT_EQ(File::m_OpenHandlesCount, 0u);
}

// An in-memory file has its bytes from the moment it was opened.
TEST(VanishingFile, VirtualFileKeepsTheBytesItReadAtOpen) {
  WriteContents();
  File file;
  ASSERT_TRUE(file.Open(String(kName), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  Truncate(kName);
  std::string buffer(kContents.size(), '\0');
  ASSERT_TRUE(file.Read(static_cast<int>(buffer.size()), &buffer[0]));
  EXPECT_EQ(buffer, kContents);
}

// POSIX keeps an open file's data after its name is removed; Windows refuses to remove it.
// Either way the open file reads its whole contents.
TEST(VanishingFile, RemovingTheNameOfAnOpenFileLosesNoByte) {
  WriteContents();
  File file;
  ASSERT_TRUE(file.Open(String(kName), FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  bool removed = DeleteFilePath(kName);
#ifdef _WIN32
  EXPECT_FALSE(removed);
  EXPECT_TRUE(fs::exists(kName));
#else
  EXPECT_TRUE(removed);
#endif
  std::string buffer(kContents.size(), '\0');
  ASSERT_TRUE(file.Read(static_cast<int>(buffer.size()), &buffer[0]));
  EXPECT_EQ(buffer, kContents);
  file.Close();
  fs::remove(kName);
}
