#include "platform/Memory.h"

#include <cstdlib>

#include "platform/FaultInjection.h"

void* AllocateBytes(size_t size) {
  if (TakeAllocationFault()) return nullptr;
  return malloc(size > 0 ? size : 1);
}

void* AllocateZeroedBytes(size_t count, size_t size) {
  if (TakeAllocationFault()) return nullptr;
  return count > 0 && size > 0 ? calloc(count, size) : calloc(1, 1);
}

void* ResizeBytes(void* block, size_t size) {
  if (TakeAllocationFault()) return nullptr;
  return realloc(block, size > 0 ? size : 1);
}

bool AllocationRefused() { return TakeAllocationFault(); }
