// Memory.h - the heap calls of the text readers, which a test can make fail.
//
// Plain malloc, calloc and realloc, except that platform/FaultInjection.h can make the
// next calls answer null, as a 32-bit process whose address space is used up
// does. Callers keep their old block when a call fails.
#pragma once

#include <cstddef>

void* AllocateBytes(size_t size);                      // malloc; null when refused
void* AllocateZeroedBytes(size_t count, size_t size);  // calloc; null when refused
void* ResizeBytes(void* block, size_t size);           // realloc; null (block kept) when refused
