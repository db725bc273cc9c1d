#include "textfiles/TextFileReader.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/File.h"
#include "platform/Memory.h"
#include "textfiles/LineIndex.h"
#include "textfiles/OsFileInfo.h"

TextFileReaderBase::TextFileReaderBase()
    : m_Constants(nullptr), m_Loaded(0), m_FileTime(0) {}

TextFileReader::TextFileReader()
    : m_TextSize(0), m_LineCount(0), m_LineStart(nullptr), m_LineLength(nullptr),
      m_Text(nullptr) {
  strcpy(m_ErrorText, "No error");
}

TextFileReader::~TextFileReader() { Clear(); }

void TextFileReader::SetErrorText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vsnprintf(m_ErrorText, sizeof m_ErrorText, format, args);
  va_end(args);
}

void TextFileReader::Clear() {
  free(m_Text);
  free(m_LineStart);
  free(m_LineLength);
  m_Text = nullptr;
  m_LineStart = m_LineLength = nullptr;
  m_TextSize = m_LineCount = 0;
  m_Loaded = 0;
  m_FileTime = 0;
  strcpy(m_ErrorText, "No error");
}

int TextFileReader::ReadWholeFile() {
  File file;
  if (!file.Open(m_FileName, true, false, true)) {
    SetErrorText("Can not open file %s, Code:%i", m_FileName.GetText(), LastOsErrorCode());
    return 1;
  }
  int size = file.GetSize();
  char* text = static_cast<char*>(AllocateBytes(size));
  if (!text) {
    // More than the 32-bit process can hold: the reader's own refusal of a big file.
    SetErrorText("File %s too big", m_FileName.GetText());
    return 3;
  }
  try {
    file.Read(size, text);  // a stream that fails here throws
  } catch (...) {
    free(text);
    throw;
  }
  m_FileTime = StreamModificationTime(file.m_Handle);
  file.Close(false);
  free(m_Text);
  m_Text = text;
  m_TextSize = size;
  return 0;
}

int TextFileReader::IndexLines() {
  const unsigned char* text = reinterpret_cast<const unsigned char*>(m_Text);
  int lines = CountLines(text, m_TextSize);
  if (lines > kMaxLineCount) {
    SetErrorText("File %s too big", m_FileName.GetText());
    return 3;
  }
  // Zeroed, so that a line left unfilled after a too-long line reads as an
  // empty line at offset 0 instead of garbage.
  int* start = static_cast<int*>(AllocateZeroedBytes(lines, sizeof(int)));
  int* length = start ? static_cast<int*>(AllocateZeroedBytes(lines, sizeof(int))) : nullptr;
  if (!length) {
    free(start);
    SetErrorText("File %s too big", m_FileName.GetText());
    return 3;
  }
  free(m_LineStart);
  free(m_LineLength);
  m_LineStart = start;
  m_LineLength = length;
  m_LineCount = lines;
  if (!FillLineIndex(text, m_TextSize, m_LineStart, m_LineLength)) {
    SetErrorText("Line too long in file %s", m_FileName.GetText());
    return 4;
  }
  return 0;
}

int TextFileReader::Append(const char* fileName, int reindex) {
  if (!m_Loaded) {
    Error("Can not append to empty file");
    return 3;
  }
  File file;
  if (!file.Open(String(fileName), true, true, true)) {
    SetErrorText("Can not open file %s, Code:%i", fileName, LastOsErrorCode());
    return 1;
  }
  int size = file.GetSize();
  char* text = static_cast<char*>(AllocateBytes(static_cast<size_t>(m_TextSize) + size + 1));
  if (!text) {
    SetErrorText("Can not append file %s: out of memory", fileName);
    return kOutOfMemory;
  }
  if (m_TextSize > 0) memcpy(text, m_Text, m_TextSize);
  text[m_TextSize] = '\r';
  file.Read(size, text + m_TextSize + 1);
  file.Close(false);
  free(m_Text);
  m_Text = text;
  m_TextSize += size + 1;
  if (reindex) IndexLines();
  return 0;
}
