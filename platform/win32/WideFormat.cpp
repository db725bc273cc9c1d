#include "platform/CRuntime.h"
#include "platform/WideText.h"

// As FormatCutV: a cut answers -1, the stored text gives its length.
int WideFormatCutV(WChar* buf, int size, const WChar* format, va_list args) {
  if (!buf || size <= 0) return -1;
  int r = _vsnwprintf_s(buf, static_cast<size_t>(size), _TRUNCATE, format, args);
  return r >= 0 ? r : WideLength(buf);
}
