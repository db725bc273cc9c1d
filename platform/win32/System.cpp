#include "platform/System.h"

#include "platform/Win32Types.h"

unsigned int SystemAvailablePhysicalMemory() {
  MEMORYSTATUS status;
  status.dwLength = sizeof(status);
  GlobalMemoryStatus(&status);
  return static_cast<unsigned int>(status.dwAvailPhys);
}

int SystemGetCurrentDirectory(char* buf, int size) {
  if (!buf || size <= 0) return 0;
  DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(size), buf);
  // A result of size or more is the room that would have been needed.
  if (n == 0 || n >= static_cast<DWORD>(size)) {
    buf[0] = 0;
    return 0;
  }
  return static_cast<int>(n);
}

bool SystemSetCurrentDirectory(const char* path) { return SetCurrentDirectoryA(path) != 0; }

long long SystemPerformanceCounter() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

long long SystemPerformanceFrequency() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return f.QuadPart > 0 ? f.QuadPart : 1;
}

void SystemSleepMilliseconds(int milliseconds) {
  if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

unsigned int SystemProcessId() { return static_cast<unsigned int>(GetCurrentProcessId()); }
