#include "platform/FaultInjection.h"

namespace {
long long g_DiskBytesLeft = -1;
int g_SeekFaults = 0;
int g_CloseFaults = 0;
int g_SetLengthFaults = 0;
int g_DiskFlushFaults = 0;
int g_DiskFlushesBeforeFaults = 0;
int g_MoveFaults = 0;
int g_MoveFaultError = 0;
int g_AllocationFaults = 0;
int g_AllocationsBeforeFaults = 0;
int g_CreateFaults = 0;
int g_CreateFaultError = 0;
int g_UpdateOpenFaults = 0;
int g_UpdateOpenFaultError = 0;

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
void FailNextDiskFlushes(int count, int after) {
  g_DiskFlushFaults = count;
  g_DiskFlushesBeforeFaults = after;
}
void FailNextMoves(int count, int error) {
  g_MoveFaults = count;
  g_MoveFaultError = error;
}
void FailNextAllocations(int count, int after) {
  g_AllocationFaults = count;
  g_AllocationsBeforeFaults = after;
}

int PendingAllocationFaults() { return g_AllocationFaults; }

void FailNextCreates(int count, int error) {
  g_CreateFaults = count;
  g_CreateFaultError = error;
}
void FailNextOpensForUpdate(int count, int error) {
  g_UpdateOpenFaults = count;
  g_UpdateOpenFaultError = error;
}
int PendingDiskFlushFaults() { return g_DiskFlushFaults; }
int TakeOpenForUpdateFault() { return TakeFault(g_UpdateOpenFaults) ? g_UpdateOpenFaultError : 0; }
int TakeCreateFault() { return TakeFault(g_CreateFaults) ? g_CreateFaultError : 0; }

void ClearFileFaults() {
  g_DiskBytesLeft = -1;
  g_SeekFaults = g_CloseFaults = g_SetLengthFaults = 0;
  g_DiskFlushFaults = g_DiskFlushesBeforeFaults = g_MoveFaults = g_MoveFaultError = 0;
  g_AllocationFaults = g_AllocationsBeforeFaults = 0;
  g_CreateFaults = g_CreateFaultError = g_UpdateOpenFaults = g_UpdateOpenFaultError = 0;
}

bool TakeSeekFault() { return TakeFault(g_SeekFaults); }
bool TakeCloseFault() { return TakeFault(g_CloseFaults); }
bool TakeSetLengthFault() { return TakeFault(g_SetLengthFaults); }
bool TakeDiskFlushFault() {
  if (g_DiskFlushFaults > 0 && g_DiskFlushesBeforeFaults > 0) {
    --g_DiskFlushesBeforeFaults;
    return false;
  }
  return TakeFault(g_DiskFlushFaults);
}
int TakeMoveFault() { return TakeFault(g_MoveFaults) ? g_MoveFaultError : 0; }
bool TakeAllocationFault() {
  if (g_AllocationFaults <= 0) return false;
  if (g_AllocationsBeforeFaults > 0) {
    --g_AllocationsBeforeFaults;
    return false;
  }
  return TakeFault(g_AllocationFaults);
}

size_t AllowedWriteBytes(size_t size) {
  if (g_DiskBytesLeft < 0) return size;
  size_t allowed =
      static_cast<unsigned long long>(g_DiskBytesLeft) < size ? static_cast<size_t>(g_DiskBytesLeft) : size;
  g_DiskBytesLeft -= static_cast<long long>(allowed);
  return allowed;
}
