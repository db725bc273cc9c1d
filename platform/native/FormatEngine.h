// FormatEngine.h - the native printf engine with the Windows C runtime's conventions.
//
// One engine for 8-bit and 16-bit formats. In a 16-bit format %s and %c take
// 16-bit text and %S, %C 8-bit text; in an 8-bit format the other way round;
// h forces 8-bit, l and w force 16-bit. Numbers go through the host's
// snprintf one conversion at a time. %n is refused.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "platform/WideChar.h"

// Writes at most size - 1 units and a terminator (nothing when size is 0).
// Returns the length of the whole output, which may exceed size - 1, or -1
// for a bad format.
long long FormatNarrowEngine(char* buf, size_t size, const char* format, va_list args);
long long FormatWideEngine(WChar* buf, size_t size, const WChar* format, va_list args);

// The result of a cutting formatter from the engine's whole-output length:
// the units stored in a buffer of size units, or -1 for a bad format.
inline int CutLength(long long total, int size) {
  if (total < 0) return -1;
  return total < size ? static_cast<int>(total) : size - 1;
}
