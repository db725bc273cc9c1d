#include "textfiles/TextDataFileReader.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/PrefixedMessage.h"
#include "base/Utf8Text.h"
#include "files/File.h"
#include "platform/Memory.h"
#include "platform/OsFileInfo.h"
#include "textfiles/ByteOrderMarks.h"
#include "textfiles/LineIndex.h"

namespace {
const char kLanguageListName[] = "lang\\languages.cfg";
}  // namespace

TextDataFileReader::TextDataFileReader()
    : m_AtEnd(0),
      m_Text(nullptr),
      m_TextSize(0),
      m_Position(0),
      m_LineStart(nullptr),
      m_LineLength(nullptr),
      m_LineCount(0),
      m_Utf8Text(false) {
  SetName("TextDataFileReader");
}

TextDataFileReader::~TextDataFileReader() { Release(); }

void TextDataFileReader::Release() {
  free(m_LineStart);
  free(m_LineLength);
  free(m_Text);
  m_LineStart = m_LineLength = nullptr;
  m_Text = nullptr;
  m_LineCount = m_TextSize = m_Position = 0;
  m_Utf8Text = false;
}

PREFIXED_REPORT(TextDataFileReader, Error, m_FileName.GetText(), text, ErrorClass::Error("%s", text))
PREFIXED_REPORT(TextDataFileReader, Warning, m_FileName.GetText(), text, ErrorClass::Warning("%s", text))

LanguageListResult TextDataFileReader::OpenLanguageList() {
  Release();
  m_Loaded = 0;
  m_FileName.Assign(kLanguageListName);
  NoteLoadFailure(kLoadSucceeded);
  File file;
  bool opened = false;
  try {
    opened = file.Open(m_FileName, FileAccess::kReadOnly, FileMode::kInMemory,
                       FileFailure::kReported);  // reads the whole file, which may throw
  } catch (...) {
    NoteLoadFailure(kLoadUnreadable);
    throw;
  }
  if (!opened) {
    const int code = LastOsErrorCode();
    NoteOpenFailure(code);
    // Error names the file first, so the message names it twice.
    Error("Can not open file %s, Code:%i", m_FileName.GetText(), code);
    return kLanguageListFailed;
  }
  int size = file.GetSize();
  m_Text = static_cast<char*>(AllocateBytes(static_cast<size_t>(size) + 1));
  if (!m_Text) {
    NoteLoadFailure(kLoadTooBig);
    Error("File too big");
    return kLanguageListFailed;
  }
  file.Read(size, m_Text);
  m_Text[size] = '\0';
  m_TextSize = size;
  m_FileTime = StreamModificationTime(file.m_Handle);
  file.Close(false);
  if (StartsWithUtf16Mark(m_Text, m_TextSize)) {
    Release();
    NoteLoadFailure(kLoadUtf16Text);
    Error("Can not open file %s: UTF-16 text", m_FileName.GetText());
    return kLanguageListFailed;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(m_Text);
  m_Utf8Text = Utf8MarkLength(bytes, m_TextSize) > 0 || HoldsUtf8Letters(bytes, m_TextSize);
  m_Position = 0;
  m_Loaded = 1;
  IndexLines();
  // Past a byte order mark, where the first line starts.
  Seek(m_LineCount > 0 ? m_LineStart[0] : 0);
  return kLanguageListLoaded;
}

bool TextDataFileReader::IsUtf8Text() const { return m_Utf8Text; }

LineIndexResult TextDataFileReader::IndexLines() {
  free(m_LineStart);
  free(m_LineLength);
  m_LineStart = m_LineLength = nullptr;
  m_LineCount = 0;
  LineIndexResult result = BuildLineIndex(reinterpret_cast<const unsigned char*>(m_Text), m_TextSize,
                                          m_LineStart, m_LineLength, m_LineCount);
  if (result == kLineTooLong) {
    NoteLoadFailure(kLoadLineTooLong, FirstLongLine(m_LineLength, m_LineCount));
    Error("Line too long");
  } else if (result != kLinesFit) {  // too many lines or no memory for them
    NoteLoadFailure(kLoadTooBig);
    Error("File too big");
  }
  return result;
}

ReadByteResult TextDataFileReader::ReadByte(unsigned char& out) {
  if (m_Position >= m_TextSize) {
    m_AtEnd = 1;
    return kNoByteLeft;
  }
  m_AtEnd = 0;
  out = static_cast<unsigned char>(m_Text[m_Position++]);
  return kByteRead;
}

void TextDataFileReader::StepBack() {
  m_Position -= 1;
  if (m_Position < 0) m_Position = 0;
  if (m_Position > m_TextSize) m_Position = m_TextSize;
}

TextPositionResult TextDataFileReader::Seek(int position) {
  if (position < 0 || position > m_TextSize) {
    Warning("Invalid file position:%i", position);
    return kOutsideText;
  }
  m_Position = position;
  return kOk;
}

int TextDataFileReader::GetCurrentLine() {
  int low = 0;
  int high = m_LineCount;
  while (high - 1 > low) {
    int middle = (low + high) / 2;
    if (m_LineStart[middle] > m_Position)
      high = middle;
    else
      low = middle;
  }
  return low;
}

TextPositionResult TextDataFileReader::GotoLine(int line) {
  if (line < 0 || line >= m_LineCount) {
    Warning("Invalid line in file:%i", line);
    return kOutsideText;
  }
  return Seek(m_LineStart[line]);
}

QuotedTextResult TextDataFileReader::ReadQuotedString(String& out) {
  int room = 128;
  char* buffer = out.GetBuffer(room);
  unsigned char c = 0;
  while (ReadByte(c) == kByteRead) {
    if (c > 32) {
      StepBack();
      break;
    }
  }
  if (ReadByte(c) != kByteRead) {
    out.Resize(0);
    return kNoQuotedText;
  }
  if (c != '"') {
    out.Resize(0);
    Warning("No text string found");
    return kNoQuotedText;
  }
  int stored = 0;
  for (;;) {
    if (ReadByte(c) != kByteRead) {
      out.Resize(0);
      return kNoQuotedText;
    }
    buffer[stored++] = static_cast<char>(c);
    if (c == '"') break;
    if (stored == room) {
      room *= 2;
      buffer = out.GetBuffer(room);
    }
  }
  buffer[stored - 1] = '\0';
  out.Resize(stored - 1);
  return kOk;
}
