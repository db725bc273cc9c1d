#include "textfiles/ByteOrderMarks.h"

#include <cstdio>

int Utf8MarkLength(const unsigned char* text, int size) {
  return size >= 3 && text[0] == 0xEF && text[1] == 0xBB && text[2] == 0xBF ? 3 : 0;
}

bool StartsWithUtf16Mark(const char* text, int size) {
  if (size < 2) return false;
  const unsigned char first = static_cast<unsigned char>(text[0]);
  const unsigned char second = static_cast<unsigned char>(text[1]);
  return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
}

bool RefuseUtf16Text(const char* text, int size, const char* fileName, char* errorText, int errorTextSize) {
  if (!StartsWithUtf16Mark(text, size)) return false;
  snprintf(errorText, errorTextSize, "Can not save file %s: UTF-16 text", fileName);
  return true;
}
