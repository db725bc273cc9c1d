// wString: the 16-bit text primitives, widening and the two Format forms.
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/String.h"
#include "base/StringFormat.h"
#include "platform/CRuntime.h"
#include "platform/WideText.h"

int wString::StrLen(const WChar* text) const { return WideLength(text); }

int wString::StrCmp(const WChar* a, const WChar* b) const { return WideCompare(a, b); }
int wString::StrICmp(const WChar* a, const WChar* b) const { return _wcsicmp(a, b); }
int wString::StrNCmp(const WChar* a, const WChar* b, int n) const { return WideNCompare(a, b, n); }
int wString::StrNICmp(const WChar* a, const WChar* b, int n) const { return _wcsnicmp(a, b, n); }

void wString::StrCpy(WChar* dest, int destSize, const WChar* src) const { wcscpy_s(dest, destSize, src); }

const WChar* wString::StrStr(const WChar* text, const WChar* part) const { return WideFind(text, part); }

void wString::StrUpr() {
  if (m_Str) _wcsupr_s(m_Str, m_Length + 1);
}

void wString::StrLwr() {
  if (m_Str) _wcslwr_s(m_Str, m_Length + 1);
}

void wString::Widen(const char* bytes, int length) {
  WChar* block = static_cast<WChar*>(std::malloc(sizeof(WChar) * (static_cast<size_t>(length) + 1)));
  block[0] = 0;
  for (int i = 0; i < length; ++i) block[i] = static_cast<unsigned char>(bytes[i]);
  if (length > 0) block[length] = 0;
  Adopt(block, length);
}

void wString::Assign(const char* text) { Widen(text, text ? static_cast<int>(std::strlen(text)) : 0); }

// All m_Length units, so a zero byte inside the text is widened like any other.
void wString::Assign(const String& text) {
  if (text.GetLength() < 0) {
    Release();
    return;
  }
  Widen(text.GetText(), text.GetLength());
}

void wString::Format(const WChar* format, ...) {
  // Printed into a block of its own first, so arguments may be this string's text.
  WChar* block = static_cast<WChar*>(std::malloc(sizeof(WChar) * (kFormatUnits + 1)));
  va_list args;
  va_start(args, format);
  int printed = WideFormatCutV(block, kFormatUnits, format, args);
  va_end(args);
  AdoptPrinted(block, printed);
}

void wString::FormatNarrow(const char* format, ...) {
  char text[kFormatUnits + 1];
  va_list args;
  va_start(args, format);
  int r = FormatCutV(text, kFormatUnits, format, args);
  va_end(args);
  if (r <= 0) {
    Release();
    return;
  }
  Assign(text);
}
