#include "textfiles/LineIndex.h"

namespace {
bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }

// Steps over one break at pos (a CR LF pair counts once) and returns the
// position of its last byte.
int LastByteOfBreak(const unsigned char* text, int size, int pos) {
  if (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n') return pos + 1;
  return pos;
}
}  // namespace

int CountLines(const unsigned char* text, int size) {
  int lines = 1;
  for (int pos = 0; pos < size; ++pos) {
    if (!IsBreak(text[pos])) continue;
    pos = LastByteOfBreak(text, size, pos);
    ++lines;
  }
  return lines;
}

bool FillLineIndex(const unsigned char* text, int size, int* start, int* length) {
  start[0] = 0;
  int k = 1;
  bool afterBreak = false;
  for (int pos = 0; pos < size; ++pos) {
    unsigned char c = text[pos];
    if (!afterBreak) {
      if (!IsBreak(c)) continue;
      length[k - 1] = pos - start[k - 1];
      pos = LastByteOfBreak(text, size, pos);
      afterBreak = true;
      if (length[k - 1] > kMaxLineLength) return false;
    } else if (c == '\t' || c >= 32) {
      start[k] = pos;
      ++k;
      afterBreak = false;
    } else if (IsBreak(c)) {
      pos = LastByteOfBreak(text, size, pos);
      start[k] = pos;
      length[k] = 0;
      ++k;
    }
  }
  if (afterBreak) {
    start[k] = size;
    length[k] = 0;
  } else {
    length[k - 1] = size - start[k - 1];
  }
  return true;
}
