// The records beside cfg\game.cfg: written whole through the configuration file's save, so a
// failing write leaves the old record as it was; read back key by key; and ignored, with a log
// line, when they are damaged.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/SettingsRecords.h"
#include "platform/FaultInjection.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFiles.h"

namespace fs = std::filesystem;

namespace {

void Write(const std::string& bytes) {
  fs::create_directories("cfg");
  std::ofstream("cfg/game.cfg.good", std::ios::binary | std::ios::trunc) << bytes;
}

std::string Read() {
  std::ifstream file("cfg/game.cfg.good", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class SettingsRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all("cfg");
    fs::create_directories("cfg");
    keys[kKeyLangDir] = {true, 0, "german"};
    keys[kKeyWindowed] = {true, 1, ""};
    keys[kKeyResX] = {true, 1920, ""};
  }
  void TearDown() override { ClearFileFaults(); }
  DialogKeys keys;
};

TEST_F(SettingsRecords, ARecordHoldsTheKeysAloneAndReadsBack) {
  ASSERT_TRUE(SaveSettingsRecord(kLastGoodSettingsFile, keys));
  EXPECT_EQ(Read(), "langdir=\"german\"\r\nresX=1920\r\nwindowed=1\r\n");
  DialogKeys read;
  ASSERT_TRUE(LoadSettingsRecord(kLastGoodSettingsFile, read));
  EXPECT_TRUE(ChangedKeys(read, keys).empty());
  EXPECT_TRUE(read[kKeyResX].present);
  EXPECT_FALSE(read[kKeyResY].present);
  EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles{});
}

// The faults the configuration file's save is tested with: each fails the write and leaves the
// old record byte for byte, with no temporary file beside it.
TEST_F(SettingsRecords, AFailedWriteLeavesTheOldRecordWhole) {
  const std::string old = "windowed=0\r\n";
  const struct {
    const char* name;
    std::function<void()> arm;
  } faults[] = {
      {"a full disk", [] { SimulateDiskFull(4); }},
      {"a flush that fails", [] { FailNextDiskFlushes(1); }},
      // A holder that lets neither the replace nor a write into the record through.
      {"a program holding the record",
       [] {
         FailNextMoves(1000, EBUSY);
         FailNextOpensForUpdate(1000, EBUSY);
       }},
      {"a close that fails", [] { FailNextCloses(1); }},
  };
  for (const auto& fault : faults) {
    Write(old);
    fault.arm();
    EXPECT_FALSE(SaveSettingsRecord(kLastGoodSettingsFile, keys)) << fault.name;
    ClearFileFaults();
    EXPECT_EQ(Read(), old) << fault.name;
    EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles{}) << fault.name;
  }
}

TEST_F(SettingsRecords, AMissingRecordIsNoneWithoutALogLine) {
  LogWatch log;
  DialogKeys read;
  EXPECT_FALSE(LoadSettingsRecord(kLastGoodSettingsFile, read));
  EXPECT_TRUE(log.NewEntries().empty());
}

TEST_F(SettingsRecords, ADamagedRecordIsIgnoredWithALogLine) {
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"a broken block", "#Entry\r\n}\r\nwindowed=1\r\n", "Invalid '}'"},
      {"none of the keys", "garbage\r\nmore garbage\r\n", "it holds none of the dialog's keys"},
      {"a value that is no number", "windowed=\"yes\"\r\nvsync=1\r\n", "more than the dialog's keys"},
      {"a line cut off", "langdir=\"german\"\r\nresX=19", "more than the dialog's keys"},
      {"another line", "windowed=1\r\n; edited\r\n", "more than the dialog's keys"},
      {"an empty file", "", "it holds none of the dialog's keys"},
      {"a line too long", std::string(70000, 'x') + "\r\nwindowed=1\r\n", "too long"},
  };
  for (const auto& c : cases) {
    Write(c.bytes);
    LogWatch log;
    DialogKeys read;
    EXPECT_FALSE(LoadSettingsRecord(kLastGoodSettingsFile, read)) << c.name;
    EXPECT_TRUE(read.Empty()) << c.name;
    const std::vector<std::string> entries = log.NewEntries();
    ASSERT_FALSE(entries.empty()) << c.name;
    EXPECT_EQ(entries.back().rfind("Settings record cfg\\game.cfg.good ignored: ", 0), 0u) << entries.back();
    EXPECT_NE(entries.back().find(c.why), std::string::npos) << c.name << ": " << entries.back();
  }
}

}  // namespace
