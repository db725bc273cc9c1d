// wString::AssignUtf8: UTF-8 bytes to 16-bit units; HoldsUtf8Letters, whether bytes are UTF-8.
#include <cstdlib>

#include "base/String.h"
#include "base/Utf8Text.h"

namespace {

const unsigned kReplacement = 0xFFFD;

// The code point of the sequence at bytes[at], its length in used; kReplacement and 1 when the
// bytes there are no complete, shortest-form sequence of a code point outside the surrogates.
unsigned DecodeOne(const unsigned char* bytes, int length, int at, int& used) {
  used = 1;
  const unsigned lead = bytes[at];
  if (lead < 0x80) return lead;
  int follow;
  unsigned point, lowest;
  if (lead >= 0xC2 && lead <= 0xDF) {
    follow = 1, point = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    follow = 2, point = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    follow = 3, point = lead & 0x07, lowest = 0x10000;
  } else {
    return kReplacement;
  }
  if (at + follow >= length) return kReplacement;
  for (int k = 1; k <= follow; ++k) {
    const unsigned next = bytes[at + k];
    if ((next & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (next & 0x3F);
  }
  if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kReplacement;
  used = follow + 1;
  return point;
}

}  // namespace

bool HoldsUtf8Letters(const unsigned char* bytes, int length) {
  bool multiByte = false;
  for (int at = 0; at < length;) {
    int used = 1;
    DecodeOne(bytes, length, at, used);
    // A byte above 127 that starts no sequence is taken by DecodeOne alone.
    if (used == 1 && bytes[at] >= 0x80) return false;
    multiByte = multiByte || used > 1;
    at += used;
  }
  return multiByte;
}

void wString::AssignUtf8(const String& text) {
  const int length = text.GetLength();
  if (length < 0) {
    Release();
    return;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.GetText());
  // Never more units than bytes: a pair of units takes four bytes.
  WChar* block = static_cast<WChar*>(std::malloc(sizeof(WChar) * (static_cast<size_t>(length) + 1)));
  int units = 0;
  for (int at = 0; at < length;) {
    int used = 1;
    unsigned point = DecodeOne(bytes, length, at, used);
    at += used;
    if (point >= 0x10000) {
      point -= 0x10000;
      block[units++] = static_cast<WChar>(0xD800 + (point >> 10));
      block[units++] = static_cast<WChar>(0xDC00 + (point & 0x3FF));
    } else {
      block[units++] = static_cast<WChar>(point);
    }
  }
  block[units] = 0;
  Adopt(block, units);
}
