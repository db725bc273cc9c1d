// 16-bit text primitives, one implementation for both builds so that the
// folding of letters is the same everywhere.
#include "platform/WideText.h"

int WideLength(const WChar* text) {
  int n = 0;
  while (text[n]) ++n;
  return n;
}

int WideCompare(const WChar* a, const WChar* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b ? 0 : (*a < *b ? -1 : 1);
}

int WideNCompare(const WChar* a, const WChar* b, int n) {
  for (; n > 0; --n, ++a, ++b) {
    if (*a != *b) return *a < *b ? -1 : 1;
    if (!*a) break;
  }
  return 0;
}

const WChar* WideFind(const WChar* text, const WChar* part) {
  if (!*part) return text;
  for (; *text; ++text) {
    int i = 0;
    while (part[i] && text[i] == part[i]) ++i;
    if (!part[i]) return text;
  }
  return nullptr;
}

WChar WideToUpper(WChar c) { return (c >= 'a' && c <= 'z') ? WChar(c - 32) : c; }
WChar WideToLower(WChar c) { return (c >= 'A' && c <= 'Z') ? WChar(c + 32) : c; }

std::string WideToUtf8(const WChar* text, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) {
    unsigned code = text[i];
    if (code < 0x80) {
      out.push_back((char)code);
    } else if (code < 0x800) {
      out.push_back((char)(0xC0 | (code >> 6)));
      out.push_back((char)(0x80 | (code & 0x3F)));
    } else {
      out.push_back((char)(0xE0 | (code >> 12)));
      out.push_back((char)(0x80 | ((code >> 6) & 0x3F)));
      out.push_back((char)(0x80 | (code & 0x3F)));
    }
  }
  return out;
}
