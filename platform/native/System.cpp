#include "platform/System.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

unsigned int SystemAvailablePhysicalMemory() {
  const unsigned long long kCap = 0x7FFFFFFFull;  // a 32-bit program sees at most 2 GiB - 1
  unsigned long long kib = 0;
  if (FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    while (std::fgets(line, sizeof(line), f))
      if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) break;
    std::fclose(f);
  }
  unsigned long long bytes = kib * 1024;
  return static_cast<unsigned int>(bytes < kCap ? bytes : kCap);
}

int SystemGetCurrentDirectory(char* buf, int size) {
  if (!buf || size <= 0) return 0;
  if (!getcwd(buf, static_cast<size_t>(size))) {
    buf[0] = 0;
    return 0;
  }
  return static_cast<int>(std::strlen(buf));
}

bool SystemSetCurrentDirectory(const char* path) { return path && chdir(path) == 0; }

long long SystemPerformanceCounter() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long SystemPerformanceFrequency() { return 1000000000LL; }

void SystemSleepMilliseconds(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

unsigned int SystemProcessId() { return static_cast<unsigned int>(getpid()); }
