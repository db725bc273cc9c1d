// The operating-system queries: memory, current directory and the counter.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/System.h"

namespace {

TEST(System, AvailablePhysicalMemoryIsReported) {
  unsigned int bytes = SystemAvailablePhysicalMemory();
  EXPECT_GT(bytes, 1u << 20);
  EXPECT_LE(bytes, 0xFFFFFFFFu);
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
