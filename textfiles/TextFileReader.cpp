#include "textfiles/TextFileReader.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/File.h"
#include "platform/FileLinks.h"
#include "platform/Memory.h"
#include "platform/OsFileInfo.h"
#include "textfiles/InterruptedSave.h"
#include "textfiles/LineIndex.h"

TextFileReaderBase::TextFileReaderBase()
    : m_Constants(nullptr), m_Loaded(0), m_FileTime(0), m_LoadFailure(kLoadSucceeded), m_FailedLine(-1) {}

void TextFileReaderBase::NoteLoadFailure(LoadFailure cause, int line) {
  m_LoadFailure = cause;
  m_FailedLine = line;
}

void TextFileReaderBase::NoteOpenFailure(int osErrorCode) {
  NoteLoadFailure(IsMissingFileCode(osErrorCode) ? kLoadMissing : kLoadUnreadable);
}

int FirstLongLine(const int* length, int count) {
  for (int line = 0; line < count; ++line)
    if (length[line] > kMaxLineLength) return line;
  return -1;
}

TextFileReader::TextFileReader()
    : m_SaveFailure(kSaveSucceeded),
      m_LoadedThroughLink(false),
      m_TextSize(0),
      m_LineCount(0),
      m_LineStart(nullptr),
      m_LineLength(nullptr),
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
  m_TextOnDisk = TextFingerprint();
  strcpy(m_ErrorText, "No error");
}

void TextFileReader::ResolveSavesCutShort() {
  InterruptedSaveOutcome resolved = ResolveInterruptedSaves(m_FileName.GetText());
  m_KeptMixedText = resolved.keptMixes.empty() ? std::string() : resolved.keptMixes.back();
  for (const std::string& mix : resolved.keptMixes)
    Warning(
        "%s held a mix of two texts left by a save cut short: the old text is back, the mix is kept in %s",
        m_FileName.GetText(), mix.c_str());
  if (!resolved.failure.empty()) Warning("%s: %s", m_FileName.GetText(), resolved.failure.c_str());
}

ReadResult TextFileReader::ReadWholeFile() {
  // A stream that fails while the file is opened or read throws; the load failed on a file
  // that cannot be read.
  try {
    return CopyFileIntoText();
  } catch (...) {
    NoteLoadFailure(kLoadUnreadable);
    throw;
  }
}

ReadResult TextFileReader::CopyFileIntoText() {
  // A save into the file that was cut short is undone before the file is read.
  ResolveSavesCutShort();
  m_LoadedThroughLink = ReachedThroughLink(m_FileName.GetText());
  File file;
  if (!file.Open(m_FileName, FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported)) {
    const int code = LastOsErrorCode();
    SetErrorText("Can not open file %s, Code:%i", m_FileName.GetText(), code);
    NoteOpenFailure(code);
    return kCannotOpen;
  }
  // Read as empty, a damaged file would be saved over with the few keys the
  // program sets: it is refused like a file that cannot be read.
  if (file.CompressedDataDamaged()) {
    SetErrorText("Can not open file %s: its compressed data is damaged", m_FileName.GetText());
    Warning("%s", m_ErrorText);
    NoteLoadFailure(kLoadDamaged);
    return kCannotOpen;
  }
  // The same for memory running out while the data was decoded: the text is
  // more than the process can hold, as for a plain file.
  if (file.CompressedDataOutOfMemory()) {
    SetErrorText("File %s too big: no memory to decode its compressed data", m_FileName.GetText());
    Warning("%s", m_ErrorText);
    return kTooBig;
  }
  int size = file.GetSize();
  char* text = static_cast<char*>(AllocateBytes(size));
  if (!text) {
    // More than the 32-bit process can hold: the reader's own refusal of a big file.
    SetErrorText("File %s too big", m_FileName.GetText());
    NoteLoadFailure(kLoadTooBig);
    return kTooBig;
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
  m_TextOnDisk = FingerprintOf(m_Text, m_TextSize);
  return kOk;
}

LoadResult TextFileReader::IndexLines() {
  LineIndexResult index = BuildLineIndex(reinterpret_cast<const unsigned char*>(m_Text), m_TextSize,
                                         m_LineStart, m_LineLength, m_LineCount);
  if (index == kLinesFit) return kOk;
  if (index == kLineTooLong) {
    SetErrorText("Line too long in file %s", m_FileName.GetText());
    NoteLoadFailure(kLoadLineTooLong, FirstLongLine(m_LineLength, m_LineCount));
    return kLineTooLong;
  }
  // too many lines or no memory for them
  SetErrorText("File %s too big", m_FileName.GetText());
  NoteLoadFailure(kLoadTooBig);
  return kTooBig;
}

AppendResult TextFileReader::Append(const char* fileName, int reindex) {
  if (!m_Loaded) {
    Error("Can not append to empty file");
    return kNothingLoaded;
  }
  File file;
  if (!file.Open(String(fileName), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported)) {
    SetErrorText("Can not open file %s, Code:%i", fileName, LastOsErrorCode());
    return kCannotOpen;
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
  return kOk;
}
