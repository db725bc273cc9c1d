// System.h - the few operating-system queries of the foundation library.
//
// Free physical memory, the 8-bit current directory, the performance counter,
// the process id and a pause. Windows: GlobalMemoryStatus,
// Get/SetCurrentDirectoryA, QueryPerformanceCounter/Frequency,
// GetCurrentProcessId and Sleep. Natively: /proc/meminfo, getcwd/chdir, the
// monotonic clock, getpid and nanosleep.
#pragma once

// Available physical memory in bytes as a 32-bit program sees it (dwAvailPhys);
// natively MemAvailable, capped at 2 GiB - 1 like a 32-bit program's view.
unsigned int SystemAvailablePhysicalMemory();

// Copies the current directory into buf (size bytes, terminated). Returns its
// length, or 0 when it does not fit or cannot be read (buf is then empty).
int SystemGetCurrentDirectory(char* buf, int size);
// Changes the current directory; false when that fails.
bool SystemSetCurrentDirectory(const char* path);

long long SystemPerformanceCounter();    // ticks, monotonic
long long SystemPerformanceFrequency();  // ticks per second, above 0

// The operating system's id of this process (GetCurrentProcessId, getpid).
unsigned int SystemProcessId();

// Suspends the calling thread for about the given time.
void SystemSleepMilliseconds(int milliseconds);
