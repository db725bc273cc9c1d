#include "platform/Memory.h"

#include <cstdlib>

#include "platform/FaultInjection.h"

void* AllocateBytes(size_t size) {
  if (TakeAllocationFault()) return nullptr;
  return malloc(size > 0 ? size : 1);
}

void* ResizeBytes(void* block, size_t size) {
  if (TakeAllocationFault()) return nullptr;
  return realloc(block, size > 0 ? size : 1);
}
