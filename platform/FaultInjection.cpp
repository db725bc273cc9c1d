#include "platform/FaultInjection.h"

namespace {
// Calls that fail count times, after the first after ones pass.
struct Faults {
  int count = 0;
  int after = 0;
};
// Calls that fail count times with the error number error.
struct ErrorFaults {
  int count = 0;
  int error = 0;
};

long long g_DiskBytesLeft = -1;
int g_SeekFaults = 0;
int g_CloseFaults = 0;
int g_SetLengthFaults = 0;
Faults g_DiskFlushFaults;
Faults g_AllocationFaults;
ErrorFaults g_MoveFaults;
ErrorFaults g_CreateFaults;
ErrorFaults g_UpdateOpenFaults;

bool TakeFault(int& counter) {
  if (counter <= 0) return false;
  --counter;
  return true;
}

bool TakeFault(Faults& faults) {
  if (faults.count <= 0) return false;
  if (faults.after > 0) {
    --faults.after;
    return false;
  }
  return TakeFault(faults.count);
}

int TakeFault(ErrorFaults& faults) { return TakeFault(faults.count) ? faults.error : 0; }
}  // namespace

void SimulateDiskFull(long long bytes) { g_DiskBytesLeft = bytes < 0 ? -1 : bytes; }
void FailNextSeeks(int count) { g_SeekFaults = count; }
void FailNextCloses(int count) { g_CloseFaults = count; }
void FailNextSetLengths(int count) { g_SetLengthFaults = count; }
void FailNextDiskFlushes(int count, int after) { g_DiskFlushFaults = {count, after}; }
void FailNextMoves(int count, int error) { g_MoveFaults = {count, error}; }
void FailNextAllocations(int count, int after) { g_AllocationFaults = {count, after}; }
void FailNextCreates(int count, int error) { g_CreateFaults = {count, error}; }
void FailNextOpensForUpdate(int count, int error) { g_UpdateOpenFaults = {count, error}; }

int PendingAllocationFaults() { return g_AllocationFaults.count; }
int PendingDiskFlushFaults() { return g_DiskFlushFaults.count; }

void ClearFileFaults() {
  g_DiskBytesLeft = -1;
  g_SeekFaults = g_CloseFaults = g_SetLengthFaults = 0;
  g_DiskFlushFaults = g_AllocationFaults = {};
  g_MoveFaults = g_CreateFaults = g_UpdateOpenFaults = {};
}

bool TakeSeekFault() { return TakeFault(g_SeekFaults); }
bool TakeCloseFault() { return TakeFault(g_CloseFaults); }
bool TakeSetLengthFault() { return TakeFault(g_SetLengthFaults); }
bool TakeDiskFlushFault() { return TakeFault(g_DiskFlushFaults); }
bool TakeAllocationFault() { return TakeFault(g_AllocationFaults); }
int TakeMoveFault() { return TakeFault(g_MoveFaults); }
int TakeCreateFault() { return TakeFault(g_CreateFaults); }
int TakeOpenForUpdateFault() { return TakeFault(g_UpdateOpenFaults); }

size_t AllowedWriteBytes(size_t size) {
  if (g_DiskBytesLeft < 0) return size;
  size_t allowed =
      static_cast<unsigned long long>(g_DiskBytesLeft) < size ? static_cast<size_t>(g_DiskBytesLeft) : size;
  g_DiskBytesLeft -= static_cast<long long>(allowed);
  return allowed;
}
