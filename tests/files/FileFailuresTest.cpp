// Every error and warning of File, reached with real files where the system
// can produce the fault and with the file layer's fault injection otherwise.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FilesTestSupport.h"
#include "base/ErrorClass.h"
#include "files/File.h"
#include "platform/FaultInjection.h"

namespace {
const char kPath[] = "failure_test.bin";
const Bytes kTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

class FileFailures : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(kPath, kTen); }
  void TearDown() override {
    ClearFileFaults();
    remove(kPath);
  }
};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
}  // namespace

TEST_F(FileFailures, permission_errors) {
  File file;
  ASSERT_TRUE(file.Create(kPath, FileCreation::kWriteOnly, FileFailure::kReported));
  unsigned char byte = 0;
  EXPECT_EQ(ThrownMessage([&] { file.Read(1, &byte); }), "failure_test.bin: File is not readable");
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  EXPECT_EQ(ThrownMessage([&] { file.Write(1, &byte); }), "failure_test.bin: File is not writeable");
}

TEST_F(FileFailures, failed_write_reports_the_system_text) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kOnDisk, FileFailure::kReported));
  SimulateDiskFull(3);
  Bytes data(8, 0x55);
  std::string message = ThrownMessage([&] { file.Write(8, data.data()); });
  EXPECT_TRUE(StartsWith(message, "failure_test.bin: Error writing to file (")) << message;
}

TEST_F(FileFailures, full_disk_at_close_of_a_virtual_file_is_an_error) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
  Bytes data(100, 0x55);
  ASSERT_TRUE(file.Write(100, data.data()));
  unsigned int before = File::m_OpenHandlesCount;
  SimulateDiskFull(50);
  std::string message = ThrownMessage([&] { file.Close(); });
  EXPECT_TRUE(StartsWith(message, "failure_test.bin: Error writing to file (")) << message;
  EXPECT_EQ(file.m_Handle, nullptr) << "the stream is closed even so";
  EXPECT_EQ(File::m_OpenHandlesCount, before - 1);
}

TEST_F(FileFailures, failed_seeks) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kOnDisk, FileFailure::kReported));
  EXPECT_EQ(ThrownMessage([&] { file.SetPosition(-1); }), "failure_test.bin: fseek failed: -1");
  FailNextSeeks(1);
  EXPECT_EQ(ThrownMessage([&] { file.GetSize(); }), "failure_test.bin: fseek failed: -1");
  FailNextSeeks(1);
  EXPECT_EQ(ThrownMessage([&] { file.DeleteData(2); }), "failure_test.bin: fseek failed: -1");
  file.Close();
  FailNextSeeks(1);  // the size query of Open
  EXPECT_EQ(ThrownMessage(
                [&] { file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported); }),
            "failure_test.bin: fseek failed: -1");
}

TEST_F(FileFailures, failed_seek_before_writing_back_a_virtual_file) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kInMemory, FileFailure::kReported));
  unsigned char byte = 1;
  ASSERT_TRUE(file.Write(1, &byte));
  FailNextSeeks(1);
  EXPECT_EQ(ThrownMessage([&] { file.Close(); }), "failure_test.bin: fseek failed (WriteVirtualFile): -1");
  EXPECT_EQ(ReadBytes(kPath), kTen);
}

TEST_F(FileFailures, failed_truncation) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kOnDisk, FileFailure::kReported));
  FailNextSetLengths(1);
  std::string message = ThrownMessage([&] { file.DeleteData(3); });
  EXPECT_TRUE(StartsWith(message, "failure_test.bin: DeleteData() failed: ")) << message;
  EXPECT_NE(message.find(", file:'failure_test.bin'"), std::string::npos) << message;
  EXPECT_EQ(file.m_Size, 10);
}

TEST_F(FileFailures, open_and_create_warnings_only_with_the_report_flag) {
  File file;
  strcpy(LastErrorText, "untouched");
  EXPECT_FALSE(file.Open("missing.bin", FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kQuiet));
  EXPECT_STREQ(LastErrorText, "untouched");
  EXPECT_FALSE(file.Open("missing.bin", FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  std::string warning = LastErrorText;
  EXPECT_TRUE(StartsWith(warning, "Open() failed: ")) << warning;
  EXPECT_NE(warning.find(", file:'missing.bin'"), std::string::npos);
  EXPECT_STREQ(file.GetFileName().GetText(), "missing.bin");

  EXPECT_FALSE(file.Create("no_such_dir/x.bin", FileCreation::kWriteOnly, FileFailure::kReported));
  warning = LastErrorText;
  EXPECT_TRUE(StartsWith(warning, "Create() failed: ")) << warning;
  EXPECT_NE(warning.find(", file:'no_such_dir/x.bin'"), std::string::npos);
  EXPECT_STREQ(file.GetFileName().GetText(), "missing.bin") << "a failed Create keeps the old name";
}

TEST_F(FileFailures, close_warnings) {
  File file;
  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  FailNextCloses(1);
  unsigned int before = File::m_OpenHandlesCount;
  file.Close();
  EXPECT_TRUE(StartsWith(LastErrorText, "Could not close file: 'failure_test.bin' - ")) << LastErrorText;
  EXPECT_EQ(file.m_Handle, nullptr);
  EXPECT_EQ(File::m_OpenHandlesCount, before) << "a failed close is not counted";
  File::m_OpenHandlesCount = before - 1;

  ASSERT_TRUE(file.Open(kPath, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
  unsigned int saved = File::m_OpenHandlesCount;
  File::m_OpenHandlesCount = 0;
  file.Close();
  EXPECT_STREQ(LastErrorText, "Invalid m_OpenHandlesCount !");
  EXPECT_EQ(File::m_OpenHandlesCount, 0u);
  File::m_OpenHandlesCount = saved - 1;
}

TEST_F(FileFailures, failed_recompression_keeps_the_data_uncompressed) {
  // Algorithm byte 9 decodes (the payload is a stored buffer) but cannot be
  // written again: the contents must survive, written plainly.
  WriteBytes(kPath, {0xA7, 0x51, 0x5A, 0xA7, 1, 9, 0, 3, 0, 0, 0, 'a', 'b', 'c'});
  {
    File file;
    ASSERT_TRUE(file.Open(kPath, FileAccess::kReadWrite, FileMode::kOnDisk, FileFailure::kReported));
    file.SetPosition(3);
    ASSERT_TRUE(file.Write(1, "d"));
  }
  EXPECT_STREQ(LastErrorText, "Compression failed, written uncompressed: file:'failure_test.bin'");
  EXPECT_EQ(ReadBytes(kPath), (Bytes{'a', 'b', 'c', 'd'}));
}
