#include "platform/FaultInjection.h"

namespace {
long long g_DiskBytesLeft = -1;
int g_SeekFaults = 0;
int g_CloseFaults = 0;
int g_SetLengthFaults = 0;

bool TakeFault(int& counter) {
  if (counter <= 0) return false;
  --counter;
  return true;
}
}  // namespace

void SimulateDiskFull(long long bytes) { g_DiskBytesLeft = bytes < 0 ? -1 : bytes; }
void FailNextSeeks(int count) { g_SeekFaults = count; }
void FailNextCloses(int count) { g_CloseFaults = count; }
void FailNextSetLengths(int count) { g_SetLengthFaults = count; }

void ClearFileFaults() {
  g_DiskBytesLeft = -1;
  g_SeekFaults = g_CloseFaults = g_SetLengthFaults = 0;
}

bool TakeSeekFault() { return TakeFault(g_SeekFaults); }
bool TakeCloseFault() { return TakeFault(g_CloseFaults); }
bool TakeSetLengthFault() { return TakeFault(g_SetLengthFaults); }

size_t AllowedWriteBytes(size_t size) {
  if (g_DiskBytesLeft < 0) return size;
  size_t allowed = static_cast<unsigned long long>(g_DiskBytesLeft) < size
                       ? static_cast<size_t>(g_DiskBytesLeft)
                       : size;
  g_DiskBytesLeft -= static_cast<long long>(allowed);
  return allowed;
}
