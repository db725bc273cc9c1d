#include "textfiles/LineIndex.h"

#include <cstdlib>

#include "platform/Memory.h"
#include "textfiles/ByteOrderMarks.h"

namespace {
bool IsBreak(unsigned char c) { return c == '\r' || c == '\n'; }

// Steps over one break at pos (a CR LF pair counts once) and returns the
// position of its last byte.
int LastByteOfBreak(const unsigned char* text, int size, int pos) {
  if (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n') return pos + 1;
  return pos;
}

// Calls visit(start, length, endedByBreak) for every line in order and stops
// early when it answers false. An empty line between two breaks starts at the
// last byte of the first of them; a text ending in a break has a final empty
// line that starts at size.
template <class Visit>
bool WalkLines(const unsigned char* text, int size, Visit visit) {
  int start = Utf8MarkLength(text, size);
  bool afterBreak = false;
  for (int pos = start; pos < size; ++pos) {
    unsigned char c = text[pos];
    if (!afterBreak) {
      if (!IsBreak(c)) continue;
      int length = pos - start;
      pos = LastByteOfBreak(text, size, pos);
      afterBreak = true;
      if (!visit(start, length, true)) return false;
    } else if (c == '\t' || c >= 32) {
      start = pos;
      afterBreak = false;
    } else if (IsBreak(c)) {
      pos = LastByteOfBreak(text, size, pos);
      if (!visit(pos, 0, true)) return false;
    }
  }
  return afterBreak ? visit(size, 0, false) : visit(start, size - start, false);
}

bool FitsAfterBreak(int length, bool endedByBreak) { return !endedByBreak || length <= kMaxLineLength; }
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
  int k = 0;
  return WalkLines(text, size, [&](int lineStart, int lineLength, bool endedByBreak) {
    start[k] = lineStart;
    length[k] = lineLength;
    ++k;
    return FitsAfterBreak(lineLength, endedByBreak);
  });
}

LineIndexResult CheckLineLimits(const unsigned char* text, int size) {
  // One pass: the walk stops at the first line too long or too many.
  int lines = 0;
  bool fits = WalkLines(text, size, [&lines](int, int lineLength, bool endedByBreak) {
    return ++lines <= kMaxLineCount && FitsAfterBreak(lineLength, endedByBreak);
  });
  if (fits) return kLinesFit;
  return lines > kMaxLineCount ? kTooManyLines : kLineTooLong;
}

LineIndexResult BuildLineIndex(const unsigned char* text, int size, int*& start, int*& length, int& count) {
  int lines = CountLines(text, size);
  if (lines > kMaxLineCount) return kTooManyLines;
  // Zeroed, so that a line left unfilled after a too-long line reads as an
  // empty line at offset 0 instead of garbage.
  int* newStart = static_cast<int*>(AllocateZeroedBytes(lines, sizeof(int)));
  int* newLength = newStart ? static_cast<int*>(AllocateZeroedBytes(lines, sizeof(int))) : nullptr;
  if (!newLength) {
    free(newStart);
    return kNoMemoryForIndex;
  }
  free(start);
  free(length);
  start = newStart;
  length = newLength;
  count = lines;
  return FillLineIndex(text, size, start, length) ? kLinesFit : kLineTooLong;
}
