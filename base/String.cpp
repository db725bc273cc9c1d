// String: the 8-bit text primitives and Format.
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/String.h"
#include "base/StringFormat.h"
#include "platform/CRuntime.h"

int String::StrLen(const char* text) const { return static_cast<int>(std::strlen(text)); }

int String::StrCmp(const char* a, const char* b) const {
  int r = std::strcmp(a, b);  // compares as unsigned bytes
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int String::StrICmp(const char* a, const char* b) const { return _stricmp(a, b); }
int String::StrNCmp(const char* a, const char* b, int n) const { return std::strncmp(a, b, n); }
int String::StrNICmp(const char* a, const char* b, int n) const { return _strnicmp(a, b, n); }

void String::StrCpy(char* dest, int destSize, const char* src) const { strcpy_s(dest, destSize, src); }

const char* String::StrStr(const char* text, const char* part) const { return std::strstr(text, part); }

void String::StrUpr() {
  if (m_Str) _strupr_s(m_Str, m_Length + 1);
}

void String::StrLwr() {
  if (m_Str) _strlwr_s(m_Str, m_Length + 1);
}

void String::Format(const char* format, ...) {
  // Printed into a block of its own first, so arguments may be this string's text.
  char* block = static_cast<char*>(std::malloc(kFormatUnits + 1));
  va_list args;
  va_start(args, format);
  int printed = FormatCutV(block, kFormatUnits, format, args);
  va_end(args);
  AdoptPrinted(block, printed);
}
