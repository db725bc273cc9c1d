// The operating-system queries: memory, current directory and the counter.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/System.h"
#include "platform/Win32Types.h"

namespace {

// The available physical memory as a second query of the system reports it, uncapped.
unsigned long long AvailableBytesFromTheSystem() {
#ifdef _WIN32
  MEMORYSTATUSEX status;
  status.dwLength = sizeof(status);
  return GlobalMemoryStatusEx(&status) ? status.ullAvailPhys : 0;
#else
  std::ifstream meminfo("/proc/meminfo");
  std::string key, unit;
  unsigned long long kib = 0;
  while (meminfo >> key >> kib >> unit)
    if (key == "MemAvailable:") return kib * 1024;
  return 0;
#endif
}

TEST(System, AvailablePhysicalMemoryIsWhatA32BitProgramIsShown) {
  const unsigned long long kCap = 0x7FFFFFFF;  // 2 GiB - 1
  const long long kDrift = 256ll << 20;        // memory other processes take or give back meanwhile
  unsigned long long before = AvailableBytesFromTheSystem();
  unsigned int bytes = SystemAvailablePhysicalMemory();
  unsigned long long after = AvailableBytesFromTheSystem();
  ASSERT_GT(before, 0u);
  EXPECT_GT(bytes, 1u << 20);
  EXPECT_LE(bytes, kCap);
  for (unsigned long long other : {before, after})
    EXPECT_NEAR(static_cast<long long>(bytes), static_cast<long long>(std::min(other, kCap)), kDrift);
}

TEST(System, CurrentDirectoryRoundTrip) {
  char start[512];
  int length = SystemGetCurrentDirectory(start, sizeof(start));
  ASSERT_GT(length, 0);
  EXPECT_EQ(length, static_cast<int>(std::string(start).size()));

  std::filesystem::create_directory("sub dir");
  ASSERT_TRUE(SystemSetCurrentDirectory("sub dir"));
  char inside[512];
  ASSERT_GT(SystemGetCurrentDirectory(inside, sizeof(inside)), length);
  EXPECT_EQ(std::string(inside).substr(0, static_cast<size_t>(length)), start);
  EXPECT_FALSE(SystemSetCurrentDirectory("no such directory"));
  ASSERT_TRUE(SystemSetCurrentDirectory(start));
}

TEST(System, CurrentDirectoryThatDoesNotFitGivesNothing) {
  char small[2] = {'x', 'x'};
  EXPECT_EQ(SystemGetCurrentDirectory(small, sizeof(small)), 0);
  EXPECT_EQ(small[0], '\0');
}

TEST(System, PerformanceCounterIsMonotonic) {
  EXPECT_GT(SystemPerformanceFrequency(), 0);
  long long last = SystemPerformanceCounter();
  for (int i = 0; i < 1000; ++i) {
    long long now = SystemPerformanceCounter();
    ASSERT_GE(now, last);
    last = now;
  }
}

}  // namespace
