// Memory.h - the heap calls of the text readers and the file layer's coder, which a test can
// make fail.
//
// Plain malloc, calloc and realloc, and new that answers null instead of throwing, except
// that platform/FaultInjection.h can make the next calls answer null, as a 32-bit process
// whose address space is used up does. Callers keep their old block when a call fails.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

void* AllocateBytes(size_t size);                      // malloc; null when refused
void* AllocateZeroedBytes(size_t count, size_t size);  // calloc; null when refused
void* ResizeBytes(void* block, size_t size);           // realloc; null (block kept) when refused

// For what lives on the C++ heap (objects, and arrays freed with delete[]): true when the
// next allocation is to be refused, as platform/FaultInjection.h arms it.
bool AllocationRefused();

// new (std::nothrow) T(args...), null when refused.
template <class T, class... Args>
T* NewObject(Args&&... args) {
  if (AllocationRefused()) return nullptr;
  return new (std::nothrow) T(std::forward<Args>(args)...);
}

// new (std::nothrow) T[count] (at least one element), null when refused; freed with delete[].
template <class T>
T* NewArray(size_t count) {
  if (AllocationRefused()) return nullptr;
  return new (std::nothrow) T[count > 0 ? count : 1];
}
