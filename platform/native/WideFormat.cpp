#include "platform/WideText.h"
#include "platform/native/FormatEngine.h"

int WideFormatCutV(WChar* buf, int size, const WChar* format, va_list args) {
  if (!buf || size <= 0) return -1;
  return CutLength(FormatWideEngine(buf, static_cast<size_t>(size), format, args), size);
}
