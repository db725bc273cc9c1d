#include "base/PrefixedMessage.h"

#include <cstdio>
#include <initializer_list>

void FormatPrefixedV(char* out, int size, const char* prefix, const char* format, va_list args) {
  if (size <= 0) return;
  int used = 0;
  for (const char* part : {prefix, ": "})
    for (; *part && used < size - 1; ++part) out[used++] = *part;
  out[used] = 0;
  if (std::vsnprintf(out + used, static_cast<size_t>(size - used), format, args) < 0) out[used] = 0;
}

void FormatReportLine(char* out, int size, const char* kind, const char* name, const char* text) {
  if (size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s:%s: %s", kind, name, text);
}
