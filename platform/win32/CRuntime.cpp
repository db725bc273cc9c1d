#include "platform/CRuntime.h"

#include <cstring>

// With _TRUNCATE the CRT cuts instead of failing, but answers -1 for a cut
// as for a bad format; the stored text tells the two apart.
int FormatCutV(char* buf, int size, const char* format, va_list args) {
  if (!buf || size <= 0) return -1;
  int r = _vsnprintf_s(buf, static_cast<size_t>(size), _TRUNCATE, format, args);
  return r >= 0 ? r : static_cast<int>(std::strlen(buf));
}
