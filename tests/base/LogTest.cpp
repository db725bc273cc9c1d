// The log file's bytes, its directory, its entry limit, and the clock.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "LogFixture.h"
#include "base/Log.h"
#include "base/Timer.h"
#include "platform/System.h"

namespace {

using Lines = std::vector<std::string>;

std::string CurrentDirectory() {
  char buf[1024];
  SystemGetCurrentDirectory(buf, sizeof(buf));
  return buf;
}

class LogFileTest : public LogTest {};

TEST_F(LogFileTest, EntryIsMessageSuffixAndCrLf) {
  LogMessage("value %d", 42);
  std::string bytes = LogBytes();
  EXPECT_TRUE(std::regex_match(bytes, std::regex(R"(value 42\(Time:\d+\.\d\d, free sysmem:\d+\)\r\n)")))
      << bytes;
  EXPECT_EQ(LogEntryCount, 1);
}

// The figure is the available physical memory in MiB, rounded to the nearest. Memory moves
// while other processes run, so the entry is made between two readings that agree.
TEST_F(LogFileTest, FreeSysmemIsTheAvailableMemoryInMiBRoundedToTheNearest) {
  auto nearestMiB = [] { return std::lround(SystemAvailablePhysicalMemory() / 1048576.0); };
  for (int attempt = 0; attempt < 50; ++attempt) {
    LogEntryCount = 0;
    long before = nearestMiB();
    LogMessage("memory");
    long after = nearestMiB();
    if (before != after) continue;
    std::smatch figure;
    std::string bytes = LogBytes();
    ASSERT_TRUE(std::regex_search(bytes, figure, std::regex(R"(free sysmem:(\d+)\))"))) << bytes;
    EXPECT_EQ(std::stol(figure[1]), before) << bytes;
    return;
  }
  FAIL() << "the available memory never held still for one log entry";
}

TEST_F(LogFileTest, LineBreaksInsideAMessageAreStoredAsCrLfToo) {
  LogMessage("first line\nsecond line");
  std::string bytes = LogBytes();
  EXPECT_TRUE(std::regex_match(
      bytes, std::regex(R"(first line\r\nsecond line\(Time:\d+\.\d\d, free sysmem:\d+\)\r\n)")))
      << bytes;
}

TEST_F(LogFileTest, FirstEntryOfARunReplacesTheOldLogAndLaterOnesAppend) {
  LogMessage("old run");
  LogEntryCount = 0;  // as at the start of the next run
  LogMessage("new run");
  LogMessage("second");
  EXPECT_EQ(Messages(), (Lines{"new run", "second"}));
}

// The session line opens the log of each run once, ahead of the first entry, and counts as
// no entry.
TEST_F(LogFileTest, SessionLineOpensTheLogOfEachRun) {
  LogSessionLine = "Program 1.2.3";
  LogMessage("old run");
  LogEntryCount = 0;  // as at the start of the next run
  LogMessage("new run");
  LogMessage("second");
  std::string bytes = LogBytes();
  const char kLine[] = "Program 1.2.3\r\n";
  ASSERT_EQ(bytes.compare(0, sizeof(kLine) - 1, kLine), 0) << bytes;
  EXPECT_EQ(bytes.find("Program", 1), std::string::npos) << bytes;
  EXPECT_EQ(LogEntryCount, 2);
  LogSessionLine = nullptr;
  std::string entries = bytes.substr(sizeof(kLine) - 1);
  EXPECT_TRUE(std::regex_match(entries, std::regex(R"(new run\(Time:[^)]*\)\r\nsecond\(Time:[^)]*\)\r\n)")))
      << bytes;
}

TEST_F(LogFileTest, EntriesStayInTheStartUpDirectory) {
  LogMessage("start");
  std::string startUp = CurrentDirectory();
  std::filesystem::create_directory("elsewhere");
  ASSERT_TRUE(SystemSetCurrentDirectory("elsewhere"));
  std::string elsewhere = CurrentDirectory();
  LogMessage("moved");
  EXPECT_EQ(CurrentDirectory(), elsewhere);  // restored after the open
  EXPECT_FALSE(std::filesystem::exists("logfile.txt"));
  ASSERT_TRUE(SystemSetCurrentDirectory(startUp.c_str()));
  EXPECT_EQ(Messages(), (Lines{"start", "moved"}));
}

TEST_F(LogFileTest, WorkingDirectoryTooLongForTheLogsOwnBufferIsStillRestored) {
  LogMessage("start");
  std::string startUp = CurrentDirectory();
#ifdef _WIN32
  // A Windows working directory holds at most MAX_PATH - 2 characters: a little more than 255.
  const size_t kDeepLength = 257;
#else
  const size_t kDeepLength = 400;
#endif
  std::string deep = startUp;
  while (deep.size() + 2 <= kDeepLength)
    deep += "/" + std::string(std::min<size_t>(kDeepLength - deep.size() - 1, 60), 'd');
  ASSERT_EQ(deep.size(), kDeepLength);
  std::error_code error;
  std::filesystem::create_directories(deep, error);
  ASSERT_FALSE(error) << error.message();
  ASSERT_TRUE(SystemSetCurrentDirectory(deep.c_str()));
  std::string inside = CurrentDirectory();
  ASSERT_GT(inside.size(), 255u);
  LogMessage("deep");
  EXPECT_EQ(CurrentDirectory(), inside);
  ASSERT_TRUE(SystemSetCurrentDirectory(startUp.c_str()));
  EXPECT_EQ(Messages(), (Lines{"start", "deep"}));
}

TEST_F(LogFileTest, EntryThatCannotBeOpenedIsLostAndTheNextOneStartsTheLog) {
  LogMessage("earlier run");
  LogEntryCount = 0;
  std::string path = std::string(LogDirectory.GetText()) + "/logfile.txt";
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // a directory cannot be opened as the log
  LogMessage("lost");
  EXPECT_EQ(LogEntryCount, 0);
  std::filesystem::remove(path);
  LogMessage("kept");
  EXPECT_EQ(Messages(), (Lines{"kept"}));
}

TEST_F(LogFileTest, OverlongMessageIsCutAndKeepsItsSuffix) {
  std::string text(3000, 'x');
  LogMessage("%s", text.c_str());
  Lines messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_LT(messages[0].size(), 1024u);
  EXPECT_GT(messages[0].size(), 950u);
  EXPECT_EQ(messages[0], text.substr(0, messages[0].size()));
}

TEST_F(LogFileTest, EntryLimitIsAnnouncedByTheLastEntry) {
  LogMessage("first");
  LogEntryCount = kMaxLogEntryCount - 2;
  LogMessage("last but one");
  LogMessage("last");
  LogMessage("dropped");
  EXPECT_EQ(LogEntryCount, kMaxLogEntryCount);
  std::string bytes = LogBytes();
  std::regex shape(R"(first\(Time:[^)]*\)\r\nlast but one\(Time:[^)]*\)\r\nlast\(Time:[^)]*\)\r\n)"
                   R"(Maximum number of log entries reached!\r\n)");
  EXPECT_TRUE(std::regex_match(bytes, shape)) << bytes;
}

TEST_F(LogFileTest, FirstEntryTimeCountsFromTheEntryNotFromTheClockStart) {
  GetTime();
  TimerStart -= 100 * SystemPerformanceFrequency();  // the clock started 100 s ago
  LogMessage("first");
  std::string bytes = LogBytes();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(bytes, m, std::regex(R"(Time:(\d+\.\d\d))")));
  EXPECT_LT(std::stod(m[1]), 50.0);
  EXPECT_GE(GetTime(), 100.0);
}

}  // namespace
