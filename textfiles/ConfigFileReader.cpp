// Loading the configuration format: text, line index, entries and blocks.
#include "textfiles/ConfigFileReader.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Memory.h"
#include "textfiles/ByteOrderMarks.h"

ConfigFileReader::ConfigFileReader() : m_EntryInfo(nullptr), m_EntryCount(0), m_BlockDepth(nullptr) {
  SetName("ConfigFileReader");
}

ConfigFileReader::~ConfigFileReader() { ReleaseEntries(); }

void ConfigFileReader::ReleaseEntries() {
  free(m_EntryInfo);
  free(m_BlockDepth);
  m_EntryInfo = nullptr;
  m_BlockDepth = nullptr;
  m_EntryCount = 0;
}

LoadResult ConfigFileReader::Load(const char* fileName) {
  Clear();
  ReleaseEntries();
  m_DescIndex.Clear();
  m_Edits.clear();
  m_FileName.Assign(fileName);
  NoteLoadFailure(kLoadSucceeded);
  LoadResult result = ReadWholeFile();
  if (result != kOk) return result;
  return IndexLoadedText();
}

LoadResult ConfigFileReader::IndexLoadedText() {
  // 16-bit text read as bytes would show every key as absent: the file is refused as a whole, so
  // nobody takes the defaults for its settings.
  if (StartsWithUtf16Mark(m_Text, m_TextSize)) {
    Clear();
    SetErrorText("Can not open file %s: UTF-16 text", m_FileName.GetText());
    Warning("%s", m_ErrorText);
    NoteLoadFailure(kLoadUtf16Text);
    return kCannotOpen;
  }
  LoadResult result = IndexLines();
  if (result != kOk) return result;
  result = IndexEntries();
  if (result != kOk) return result;
  BuildDescIndex();
  m_Loaded = 1;
  return kOk;
}

AppendResult ConfigFileReader::Append(const char* fileName, int reindex) {
  AppendResult result = TextFileReader::Append(fileName, reindex);
  if (result == kOk && reindex) {
    result = IndexEntries();
    if (result == kOk) BuildDescIndex();
  }
  return result;
}

ReadResult ConfigFileReader::IndexEntries() {
  ReadResult result = IndexEntryTable();
  if (result != kOk || m_EntryCount == 0) return result;
  ScanBlocks([this](int line, LoadFailure cause, const char* message) {
    NoteLoadFailure(cause, line);
    Error("%s", message);
  });
  return kOk;
}

ReadResult ConfigFileReader::IndexEntryTable() {
  ReleaseEntries();
  int entryCount = 0;
  for (int line = 0; line < m_LineCount; ++line)
    if (FindKeyInLine(line, "#") >= 0) ++entryCount;
  if (entryCount > 0) m_EntryInfo = static_cast<EntryInfo*>(AllocateBytes(entryCount * sizeof(EntryInfo)));
  m_BlockDepth = static_cast<int*>(AllocateZeroedBytes(m_LineCount > 0 ? m_LineCount : 1, sizeof(int)));
  if ((entryCount > 0 && !m_EntryInfo) || !m_BlockDepth) {
    ReleaseEntries();
    SetErrorText("File %s too big", m_FileName.GetText());
    NoteLoadFailure(kLoadTooBig);
    return kTooBig;
  }
  m_EntryCount = entryCount;
  if (m_EntryCount > 0) {
    int entry = 0;
    for (int line = 0; line < m_LineCount; ++line) {
      int offset = FindKeyInLine(line, "#");
      if (offset < 0) continue;
      EntryInfo& info = m_EntryInfo[entry];
      info.firstLine = line;
      info.lineCount = 0;
      info.parent = -1;
      int next = m_LineStart[line] + offset + 1;
      if (next < m_TextSize && m_Text[next] == '#') {
        for (int earlier = entry - 1; earlier >= 0; --earlier) {
          if (m_EntryInfo[earlier].parent == -1) {
            info.parent = earlier;
            break;
          }
        }
      }
      if (entry > 0) m_EntryInfo[entry - 1].lineCount = line - m_EntryInfo[entry - 1].firstLine;
      ++entry;
    }
    m_EntryInfo[entry - 1].lineCount = m_LineCount - m_EntryInfo[entry - 1].firstLine;
  }
  return kOk;
}

void ConfigFileReader::ScanBlocks(
    const std::function<void(int line, LoadFailure cause, const char* message)>& fault) {
  char message[1024];
  int depth = 0;
  // The lines of the blocks still open, innermost last: an unfinished block
  // is told by the line that opened it.
  std::vector<int> openedAt;
  for (int entry = 0; entry < m_EntryCount; ++entry) {
    depth = 0;
    openedAt.clear();
    const EntryInfo& info = m_EntryInfo[entry];
    for (int line = info.firstLine; line < info.firstLine + info.lineCount; ++line) {
      m_BlockDepth[line] = depth;
      bool afterBrace = false;
      const char* bytes = m_Text + m_LineStart[line];
      for (int i = 0; i < m_LineLength[line]; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (afterBrace) {
          if (c >= 33 && c <= 127) {
            snprintf(message, sizeof message, "Invalid block start/end in file '%s' at line %i",
                     m_FileName.GetText(), line);
            fault(line, kLoadTextAfterBrace, message);
          }
        } else if (c == '}') {
          if (depth == 0) {
            snprintf(message, sizeof message, "Invalid '}' in file '%s' at line %i", m_FileName.GetText(),
                     line);
            fault(line, kLoadStrayBrace, message);
          } else {
            --depth;
            openedAt.pop_back();
            afterBrace = true;
          }
        } else if (c == '{') {
          ++depth;
          openedAt.push_back(line);
          afterBrace = true;
        }
      }
    }
  }
  if (depth != 0) {
    snprintf(message, sizeof message, "Unfinished block in file '%s'", m_FileName.GetText());
    fault(openedAt.back(), kLoadUnfinishedBlock, message);
  }
}

void ConfigFileReader::BuildDescIndex() {
  m_DescIndex.Clear();
  if (m_DescKey.GetLength() == 0) return;
  char value[1024];
  for (int entry = 0; entry < m_EntryCount; ++entry) {
    if (GetString(m_DescKey.GetText(), value, sizeof value, entry) != kOk) {
      Warning("No 'desc' entry in entry %i in file '%s'", entry, m_FileName.GetText());
    } else if (AddName(m_DescIndex, value, entry)) {
      Warning("'desc' entry in '%s' (%i) not unique: '%s'", m_FileName.GetText(), entry, value);
    }
  }
}
