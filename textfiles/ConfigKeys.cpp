// Key lookup, reading and writing of values in the configuration text.
#include <cstring>
#include <string>

#include "platform/CRuntime.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/LineIndex.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A value between quotes must not hold a quote or a line break: the format has
// no escape, and the line could never be read or written again.
bool FitsBetweenQuotes(const char* value) { return strpbrk(value, "\"\r\n") == nullptr; }

// FindKeyInLine with the key's length measured by the caller, so that a scan
// over every line measures the key once instead of once per line.
int KeyOffsetInLine(const ConfigFileReader& reader, int line, const char* key, int keyLength) {
  if (line < 0 || line >= reader.m_LineCount) return -1;
  int lineLength = reader.m_LineLength[line];
  if (lineLength < keyLength) return -1;
  const char* text = reader.m_Text + reader.m_LineStart[line];
  int offset = 0;
  // offset < lineLength keeps an empty key from reading past its line.
  while (offset <= lineLength - keyLength && offset < lineLength && IsBlank(text[offset])) ++offset;
  if (offset > lineLength - keyLength || (offset < lineLength && text[offset] == ';')) return -1;
  if (_strnicmp(text + offset, key, keyLength) != 0) return -1;
  // Keys that start below 'A' (digits, '#', punctuation) match as prefixes.
  if (static_cast<unsigned char>(key[0]) < 'A') return offset;
  int after = reader.m_LineStart[line] + offset + keyLength;
  if (after < reader.m_TextSize && (IsBlank(reader.m_Text[after]) || reader.m_Text[after] == '='))
    return offset;
  return -1;
}
}  // namespace

int ConfigFileReader::FindKeyInLine(int line, const char* key) {
  return KeyOffsetInLine(*this, line, key, static_cast<int>(strlen(key)));
}

int ConfigFileReader::FindKeyLine(int entry, const char* key) {
  const int keyLength = static_cast<int>(strlen(key));
  if (entry < 0) {
    for (int line = 0; line < m_LineCount; ++line)
      if (KeyOffsetInLine(*this, line, key, keyLength) >= 0) return line;
    return -1;
  }
  if (entry >= m_EntryCount) return -2;
  const int scopes[2] = {entry, m_EntryInfo[entry].parent};
  for (int scope : scopes) {
    if (scope < 0) break;
    const EntryInfo& info = m_EntryInfo[scope];
    for (int line = info.firstLine; line < info.firstLine + info.lineCount; ++line)
      if (KeyOffsetInLine(*this, line, key, keyLength) >= 0) return line;
  }
  return -1;
}

int ConfigFileReader::KeyEnd(int line, const char* key) {
  return FindKeyInLine(line, key) + static_cast<int>(strlen(key));
}

int ConfigFileReader::ValueEnd(int line, int keyEnd) {
  const char* text = m_Text + m_LineStart[line];
  int offset = keyEnd;
  while (offset < m_LineLength[line] && (IsBlank(text[offset]) || text[offset] == '=')) ++offset;
  return offset;
}

bool ConfigFileReader::FindQuotes(int line, int offset, int& open, int& close) {
  const char* text = m_Text + m_LineStart[line];
  const char* end = text + m_LineLength[line];
  const char* first = static_cast<const char*>(memchr(text + offset, '"', end - (text + offset)));
  if (!first) return false;
  const char* second = static_cast<const char*>(memchr(first + 1, '"', end - (first + 1)));
  if (!second) return false;
  open = static_cast<int>(first - text);
  close = static_cast<int>(second - text);
  return true;
}

ConfigKeyResult ConfigFileReader::GetString(const char* key, char* buffer, int bufferSize, int entry) {
  if (entry >= m_EntryCount) return kNoSuchEntry;
  int line = FindKeyLine(entry, key);
  if (line < 0) return kKeyNotFound;
  int keyEnd = KeyEnd(line, key);
  int open, close;
  if (!FindQuotes(line, keyEnd, open, close)) return kNoQuotedValue;
  if (bufferSize <= 0) return kOk;
  int length = close - open - 1;
  if (length > bufferSize - 1) length = bufferSize - 1;
  memcpy(buffer, m_Text + m_LineStart[line] + open + 1, length);
  buffer[length] = '\0';
  return kOk;
}

ConfigKeyResult ConfigFileReader::GetNumber(const char* key, double& value) {
  int line = FindKeyLine(-1, key);
  if (line < 0) return kKeyNotFound;
  int offset = ValueEnd(line, KeyEnd(line, key));
  if (offset == m_LineLength[line]) return kKeyNotFound;
  value = ParseNumber(m_LineStart[line] + offset);
  return kOk;
}

// The last line of a file may be of any length, but a line followed by a break
// may not: appending after an over-long last line would make the file unloadable.
ConfigKeyResult ConfigFileReader::AppendKeyLine(const std::string& text) {
  if (m_LineCount > 0 && m_LineLength[m_LineCount - 1] > kMaxLineLength) return kCannotAppendKey;
  return InsertLine(m_LineCount, text.c_str());
}

ConfigSetResult ConfigFileReader::SetString(const char* key, const char* value) {
  if (!FitsBetweenQuotes(value)) return kValueNotQuotable;
  ConfigSetResult result = kOk;
  int line = FindKeyLine(-1, key);
  if (line < 0) {
    result = AppendKeyLine(std::string(key) + "=\"" + value + "\"");
  } else {
    int keyEnd = KeyEnd(line, key);
    int open, close;
    if (FindQuotes(line, keyEnd, open, close)) {
      result = ReplaceInLine(line, open + 1, close - open - 1, value);
    } else {
      // No value in quotes (langdir=, langdir = german): whatever follows the
      // separators becomes the quoted value.
      int offset = ValueEnd(line, keyEnd);
      std::string quoted = std::string("\"") + value + "\"";
      result = ReplaceInLine(line, offset, m_LineLength[line] - offset, quoted.c_str());
    }
  }
  if (result == kOk) m_Edits.push_back(KeyEdit{key, true, value, 0});
  return result;
}

ConfigSetResult ConfigFileReader::SetInt(const char* key, int value) {
  ConfigSetResult result = kOk;
  int line = FindKeyLine(-1, key);
  if (line < 0) {
    result = AppendKeyLine(std::string(key) + "=" + std::to_string(value));
  } else {
    int offset = ValueEnd(line, KeyEnd(line, key));
    // With nothing after the separators (windowed=) the number goes at the end
    // of the line: the line break there is no numeric character.
    result =
        ReplaceInLine(line, offset, NumberLength(m_LineStart[line] + offset), std::to_string(value).c_str());
  }
  if (result == kOk) m_Edits.push_back(KeyEdit{key, false, std::string(), value});
  return result;
}

ConfigKeyResult ConfigFileReader::GetLanguageDir(String& dir) {
  char buffer[8192];
  ConfigKeyResult result = g_ConfigReader.GetString("langdir", buffer, 8129);
  if (result == kOk) dir.Assign(buffer);
  return result;
}
