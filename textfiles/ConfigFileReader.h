// ConfigFileReader.h - reads and edits the key/value configuration format in
// place: a save writes back the file as it was read, changed only in the
// values that were set and extended by the keys that were added.
//
// Format: one key and value per line (key, then blanks or '=', then a number
// or a text in double quotes); ';' as the first non-blank character comments a
// line out; '#' lines start entries, '##' lines sub-entries of the nearest
// top-level entry; '{' and '}' inside an entry open and close blocks, with
// nothing but blanks after a brace on its line. Keys ignore ASCII case.
#pragma once

#include "base/SearchTree.h"
#include "base/String.h"
#include "textfiles/TextFileReader.h"

struct EntryInfo {
  int firstLine;  // the entry's '#' line
  int lineCount;  // up to the next '#' line or the end of the file
  int parent;     // -1 for a top-level entry, else the entry a '##' belongs to
};

class ConfigFileReader : public TextFileReader {
public:
  ConfigFileReader();
  ~ConfigFileReader();

  // 0; 1 cannot open, 3 too many lines, 4 a line too long (text in
  // m_ErrorText). A malformed block goes through Error.
  int Load(const char* fileName);
  int Append(const char* fileName, int reindex) override;

  // Entry -1 searches the whole file; an entry number searches that entry and
  // then its parent. The value is cut to fit the buffer with its terminator.
  // 0; 1 key not found; 2 no such entry; 9 no pair of double quotes after the key.
  int GetString(const char* key, char* buffer, int bufferSize, int entry = -1);
  // 0 and the value; 1 key not found or no value after it (value unchanged).
  int GetNumber(const char* key, double& value);
  // Replace the value of a present key, or append a line for a missing one.
  // SetString: 0, or 9 when the key's line holds no pair of quotes.
  // SetInt: 0, or 1 when nothing follows the key on its line.
  // Both: 10 when the key is missing and cannot be appended (see AppendKeyLine).
  int SetString(const char* key, const char* value);
  int SetInt(const char* key, int value);

  int FindKeyInLine(int line, const char* key);  // offset in the line, or -1
  int FindKeyLine(int entry, const char* key);   // line; -1 none; -2 no such entry

  int IndexEntries();
  void BuildDescIndex();

  // The "langdir" value of g_ConfigReader (at most 8128 characters) into dir;
  // dir is unchanged unless the result is 0.
  static int GetLanguageDir(String& dir);

  SearchTree<int> m_DescIndex;  // description value -> entry number
  String m_DescKey;             // empty: no description index
  EntryInfo* m_EntryInfo;
  int m_EntryCount;
  int* m_BlockDepth;  // depth at the start of each line indexed by IndexEntries

private:
  void ReleaseEntries();
  // Puts a missing key's line at the end of the text: 0, or 10 when the last line
  // is too long to be followed by a line break (the file would no longer load).
  int AppendKeyLine(const char* text);
  // Offset in the line just after key's value separators, or -1 when the
  // line ends first.
  int ValueOffset(int line, int keyEnd);
  // Offsets of the first pair of double quotes from offset on; false if none.
  bool FindQuotes(int line, int offset, int& open, int& close);
};

extern ConfigFileReader g_ConfigReader;
