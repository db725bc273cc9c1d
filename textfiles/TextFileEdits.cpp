// In-memory edits of TextFileReader: each moves the line index along, so
// later lookups see the edit without reindexing. A replacement edits the text
// block in place (only the bytes after it move); an insertion builds a new one.
// When memory runs out an edit answers kOutOfMemory and changes nothing.
#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/Memory.h"
#include "textfiles/TextFileReader.h"

namespace {
const char kLineBreak[2] = {'\r', '\n'};

// A line index array grown by one entry at index, holding value; the old
// array stays for the caller to free.
int* WithEntry(const int* array, int count, int index, int value) {
  int* grown = static_cast<int*>(AllocateBytes((count + 1) * sizeof(int)));
  if (!grown) return nullptr;
  if (index > 0) memcpy(grown, array, index * sizeof(int));
  grown[index] = value;
  if (count > index) memcpy(grown + index + 1, array + index, (count - index) * sizeof(int));
  return grown;
}
}  // namespace

LineEditResult TextFileReader::ReplaceInLine(int line, int offset, int count, const char* text) {
  if (line < 0 || line >= m_LineCount) return kNoSuchLine;
  if (offset < 0 || count < 0 || m_LineLength[line] < offset + count) return kSpanOutsideLine;
  int length = static_cast<int>(strlen(text));
  int at = m_LineStart[line] + offset;
  int delta = length - count;
  int tail = m_TextSize - at - count;
  // A replacement taken from the text itself would move under the edit.
  char* own = nullptr;
  std::less_equal<const char*> notAfter;
  if (m_Text && notAfter(m_Text, text) && std::less<const char*>()(text, m_Text + m_TextSize)) {
    own = static_cast<char*>(AllocateBytes(length + 1));
    if (!own) return kOutOfMemory;
    memcpy(own, text, length + 1);
    text = own;
  }
  // Copying the whole block for every edit made each edit cost the file's size.
  if (delta > 0) {
    char* grown = static_cast<char*>(ResizeBytes(m_Text, m_TextSize + delta));
    if (!grown) {
      free(own);
      return kOutOfMemory;
    }
    m_Text = grown;
  }
  if (tail > 0 && delta != 0) memmove(m_Text + at + length, m_Text + at + count, tail);
  if (length > 0) memcpy(m_Text + at, text, length);
  free(own);
  m_TextSize += delta;
  m_LineLength[line] += delta;
  for (int i = line + 1; i < m_LineCount; ++i) m_LineStart[i] += delta;
  return kOk;
}

TextFileResult TextFileReader::InsertLine(int index, const char* text) {
  if (index < 0 || index > m_LineCount) index = m_LineCount;
  int length = static_cast<int>(strlen(text));
  char* block = static_cast<char*>(AllocateBytes(m_TextSize + length + 2));
  int newStart = index == m_LineCount ? m_TextSize + 2 : m_LineStart[index];
  int* lineStart = block ? WithEntry(m_LineStart, m_LineCount, index, newStart) : nullptr;
  int* lineLength = lineStart ? WithEntry(m_LineLength, m_LineCount, index, length) : nullptr;
  if (!lineLength) {
    free(block);
    free(lineStart);
    return kOutOfMemory;
  }
  if (index == m_LineCount) {
    if (m_TextSize > 0) memcpy(block, m_Text, m_TextSize);
    memcpy(block + m_TextSize, kLineBreak, 2);
    if (length > 0) memcpy(block + m_TextSize + 2, text, length);
  } else {
    if (newStart > 0) memcpy(block, m_Text, newStart);
    if (length > 0) memcpy(block + newStart, text, length);
    memcpy(block + newStart + length, kLineBreak, 2);
    if (m_TextSize > newStart)
      memcpy(block + newStart + length + 2, m_Text + newStart, m_TextSize - newStart);
    for (int i = index + 1; i <= m_LineCount; ++i) lineStart[i] += length + 2;
  }
  free(m_Text);
  free(m_LineStart);
  free(m_LineLength);
  m_Text = block;
  m_LineStart = lineStart;
  m_LineLength = lineLength;
  m_TextSize += length + 2;
  m_LineCount += 1;
  return kOk;
}
