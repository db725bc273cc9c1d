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

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/SearchTree.h"
#include "base/String.h"
#include "textfiles/TextFileReader.h"

// The configuration reader's own answers, a family of their own
// (base/ResultCode.h).
struct ConfigFamily;
using ConfigResult = ResultCode<ConfigFamily>;
inline constexpr ConfigResult kKeyNotFound{1};
inline constexpr ConfigResult kNoSuchEntry{2};
inline constexpr ConfigResult kNoQuotedValue{9};     // GetString: no pair of double quotes after the key
inline constexpr ConfigResult kValueNotQuotable{9};  // SetString: the value holds a double quote, CR or LF
inline constexpr ConfigResult kCannotAppendKey{10};  // a missing key whose line cannot be appended

// The getters of keys: ConfigResult's names and TextFileResult's kOk and
// kOutOfMemory; the setters may also give ReplaceInLine's answers. Load gives a
// LoadResult (TextFileReader.h).
using ConfigKeyResult = ResultCode<TextFileFamily, ConfigFamily>;
using ConfigSetResult = ResultCode<TextFileFamily, ConfigFamily, LineEditFamily>;

struct EntryInfo {
  int firstLine;  // the entry's '#' line
  int lineCount;  // up to the next '#' line or the end of the file
  int parent;     // -1 for a top-level entry, else the entry a '##' belongs to
};

class ConfigFileReader : public TextFileReader {
 public:
  ConfigFileReader();
  ~ConfigFileReader();

  // kOk; kCannotOpen, kTooBig (too many lines or more than memory holds),
  // kLineTooLong (text in m_ErrorText). A malformed block goes through Error.
  LoadResult Load(const char* fileName);
  AppendResult Append(const char* fileName, int reindex) override;

  // Entry -1 searches the whole file; an entry number searches that entry and
  // then its parent. The value is cut to fit the buffer with its terminator.
  // kOk, kKeyNotFound, kNoSuchEntry, kNoQuotedValue.
  ConfigKeyResult GetString(const char* key, char* buffer, int bufferSize, int entry = -1);
  // kOk and the value; kKeyNotFound, also for a key without a value after it
  // (value unchanged).
  ConfigKeyResult GetNumber(const char* key, double& value);
  // Replace the value of a present key, or append a line for a missing one.
  // A present key without a value gets one: SetInt puts the number after the
  // separators (windowed= gives windowed=1), SetString replaces whatever
  // follows them by the quoted text (langdir = german gives langdir = "x").
  // SetString: kValueNotQuotable when the value holds a double quote, CR or LF
  // (nothing changes). Both: kCannotAppendKey when the key is missing and
  // cannot be appended (see AppendKeyLine); kOutOfMemory when memory runs out
  // (the text stays as it was); else kOk. Every value set is kept (m_Edits),
  // so that a save over a file another program changed since the load sets
  // the same values in the file's new text.
  ConfigSetResult SetString(const char* key, const char* value);
  ConfigSetResult SetInt(const char* key, int value);

  int FindKeyInLine(int line, const char* key);  // offset in the line, or -1
  int FindKeyLine(int entry, const char* key);   // line; -1 none; -2 no such entry

  ReadResult IndexEntries();  // kOk, or kTooBig when memory runs out (no entries then)
  void BuildDescIndex();

  // The "langdir" value of g_ConfigReader (at most 8128 characters) into dir;
  // dir is unchanged unless the result (GetString's) is kOk.
  static ConfigKeyResult GetLanguageDir(String& dir);

  SearchTree<int> m_DescIndex;  // description value -> entry number
  String m_DescKey;             // empty: no description index
  EntryInfo* m_EntryInfo;
  int m_EntryCount;
  int* m_BlockDepth;  // depth at the start of each line indexed by IndexEntries

 protected:
  // The first block rule the text breaks, as Load would report it with
  // fileName, and the string value set since the load that caused it.
  std::string FaultOfText(const char* fileName) override;
  // Reads fileName again when it is the loaded file; when its text is not the
  // one read or last saved, the values set since the load are set again, in
  // their order, in the new text, which then replaces this reader's, and the
  // log says so. Everything else in the file (keys set by no one here,
  // comments, blank lines) is as the other program left it. A new text that
  // cannot be read or loaded (UTF-16, a folder, damaged compressed data,
  // broken blocks) or in which a value cannot be set refuses the save, and
  // this reader keeps its text. A file that is gone has nothing to take in.
  // Only the setters are applied again: text changed through the line edits
  // of TextFileReader or Append is not, which the dialog never does.
  SaveResult TakeInChangesOnDisk(const char* fileName) override;

 private:
  void ReleaseEntries();
  // The entry records and a zeroed depth per line: kOk, or kTooBig when memory
  // runs out.
  ReadResult IndexEntryTable();
  // Walks the blocks of every entry, filling m_BlockDepth, and calls fault
  // for every broken block rule with its line, the rule for the player and
  // the log's message; an unfinished block is told by the line that opened it.
  void ScanBlocks(const std::function<void(int line, LoadFailure cause, const char* message)>& fault);
  // One value set by SetString or SetInt.
  struct KeyEdit {
    std::string key;
    bool isText;       // SetString, else SetInt
    std::string text;  // SetString's value
    int number;        // SetInt's value
  };
  // The values set since the load, in order: what a save applies again to a
  // file changed by another program, and what names the value that would
  // make a text unloadable.
  std::vector<KeyEdit> m_Edits;
  // The steps of Load after the text is read: the UTF-16 refusal, the line
  // index, entries and blocks; m_Loaded set when all pass.
  LoadResult IndexLoadedText();
  // Sets the values of m_Edits again in other, in order: the first result
  // that is not kOk and its edit, else kOk.
  ConfigSetResult ApplyEditsTo(ConfigFileReader& other, const KeyEdit*& failed) const;
  // Takes other's text, line index, entries and file facts for its own.
  void TakeTextOf(ConfigFileReader& other);
  // Notes a refused save: the reason after "Can not save file <name>: ".
  SaveResult RefuseSave(const char* fileName, SaveFailure cause, SaveResult result,
                        const std::string& reason);
  // Puts a missing key's line at the end of the text: kOk, kCannotAppendKey
  // when the last line is too long to be followed by a line break (the file
  // would no longer load), or InsertLine's kOutOfMemory.
  ConfigKeyResult AppendKeyLine(const std::string& text);
  // Offset in the line just after key, on a line where FindKeyInLine finds it.
  int KeyEnd(int line, const char* key);
  // Offset in the line just after the value separators (blanks and '=') that
  // follow the key; the line's length when nothing else follows.
  int ValueEnd(int line, int keyEnd);
  // Offsets of the first pair of double quotes from offset on; false if none.
  bool FindQuotes(int line, int offset, int& open, int& close);
};

extern ConfigFileReader g_ConfigReader;
