// TextFileReader.h - a whole 8-bit text file in memory, indexed by lines.
//
// Classes: TextFileReaderBase (what every text reader shares: file name, load
// state, file time, an optional table of named constants) and TextFileReader
// (the text as one byte block with a line index, edited in memory). Nothing
// reaches the disk until Save, and Save replaces the file only once the new
// text is completely written: a failed save leaves the old file as it was.
#pragma once

#include <string>

#include "base/ErrorClass.h"
#include "base/ResultCode.h"
#include "base/SearchTree.h"
#include "base/String.h"
#include "textfiles/LineIndex.h"
#include "textfiles/TextFingerprint.h"

// The answers of the text file readers; each function says which it gives.
// The names are typed codes (base/ResultCode.h): kOk and kOutOfMemory, which
// every function may give, are TextFileResult's; each other set of answers is
// a family of its own, so that names of one number (kCannotOpen, kNoSuchLine,
// kNotWritten) never meet, and a function's answer type holds its own sets
// alone.
struct TextFileFamily;
using TextFileResult = ResultCode<TextFileFamily>;
inline constexpr TextFileResult kOk{0};
// An edit or an append for which memory ran out; the text is then as it was
// before the call.
inline constexpr TextFileResult kOutOfMemory{11};

// Reading a file: ReadWholeFile, and with the line index's names Load.
struct OpenFamily;
using ReadResult = ResultCode<TextFileFamily, OpenFamily>;
inline constexpr ResultCode<OpenFamily> kCannotOpen{1};  // the file could not be opened (text in m_ErrorText)
inline constexpr ResultCode<OpenFamily> kTooBig{3};      // too many lines, or more than memory holds

// ReplaceInLine.
struct LineEditFamily;
using LineEditResult = ResultCode<TextFileFamily, LineEditFamily>;
inline constexpr ResultCode<LineEditFamily> kNoSuchLine{1};  // an edit of a line that does not exist
inline constexpr ResultCode<LineEditFamily> kSpanOutsideLine{
    2};  // an edit of bytes that do not lie within the line

// Save.
struct SaveFamily;
using SaveResult = ResultCode<TextFileFamily, SaveFamily>;
inline constexpr ResultCode<SaveFamily> kNotWritten{1};   // the new contents could not be made or written
inline constexpr ResultCode<SaveFamily> kNotReplaced{2};  // the file may not or could not be replaced or read

// Append, which also reads a file.
struct AppendFamily;
using AppendResult = ResultCode<TextFileFamily, OpenFamily, AppendFamily>;
inline constexpr ResultCode<AppendFamily> kNothingLoaded{3};  // Append before anything was loaded

// A load or a reindex: the reading's names and the line index's kLineTooLong
// (4), which passes through IndexLines and Load.
using LoadResult = ResultCode<TextFileFamily, OpenFamily, LineIndexFamily>;

// Why a Save failed, for the player: set with every failed Save, kSaveSucceeded
// after a good one. The full reason stays in m_ErrorText and the log.
enum SaveFailure {
  kSaveSucceeded = 0,
  kSaveReadOnly,         // marked read-only, or the file or folder may not be written
  kSaveUtf16Text,        // the file is 16-bit text, never written back
  kSaveAgainstRules,     // the text would break the file's rules (line limits, blocks)
  kSaveDiskFull,         // no space left on the disk
  kSaveHeld,             // another program holds the file
  kSaveUnreachableLink,  // a link whose file cannot be reached; the link stays
  // Written into the file itself, which failed, and the old text could not be
  // put back: it is whole in a copy beside the file, which m_ErrorText names.
  kSaveOldTextKept,
  kSaveTooBig,        // larger than the system lets a file grow (a file-size limit)
  kSaveOtherFailure,  // any other reason
};

// Why the last load failed, for the player: set by every failed load (a
// refusal that returns and an error that throws alike), kLoadSucceeded at the
// start of each load. The log keeps the reader's own text.
enum LoadFailure {
  kLoadSucceeded = 0,
  kLoadMissing,          // the file, or a folder on its path, does not exist
  kLoadUnreadable,       // the file exists but cannot be opened or read
  kLoadUtf16Text,        // 16-bit text, which the readers refuse
  kLoadDamaged,          // its compressed data cannot be decoded
  kLoadTooBig,           // too many lines, or more than memory holds
  kLoadLineTooLong,      // m_FailedLine is longer than a line may be
  kLoadStrayBrace,       // a '}' on m_FailedLine closes no block
  kLoadTextAfterBrace,   // text follows a brace on m_FailedLine
  kLoadUnfinishedBlock,  // the block that m_FailedLine opens is never closed
};

class TextFileReaderBase : public ErrorClass {
 public:
  TextFileReaderBase();
  TextFileReaderBase(const TextFileReaderBase&) = delete;
  TextFileReaderBase& operator=(const TextFileReaderBase&) = delete;

  SearchTree<double>* m_Constants;  // named constants for ParseNumber; not owned
  String m_FileName;
  int m_Loaded;               // 1 after a complete load
  int m_FileTime;             // modification time (low 32 bits of fstat's) after load or save
  LoadFailure m_LoadFailure;  // why the last load failed
  int m_FailedLine;           // the line, from 0, that m_LoadFailure names; -1 for none

 protected:
  // Notes why the load fails, at line (from 0) or -1; the reports stay the caller's.
  void NoteLoadFailure(LoadFailure cause, int line = -1);
  // A file that could not be opened: missing or unreadable by the operating
  // system's code.
  void NoteOpenFailure(int osErrorCode);
};

// The first line longer than kMaxLineLength in an index that BuildLineIndex
// answered kLineTooLong for; -1 when there is none.
int FirstLongLine(const int* length, int count);

class TextFileReader : public TextFileReaderBase {
 public:
  TextFileReader();
  ~TextFileReader();

  // Appends the named file after a CR byte. kOk, kCannotOpen, kNothingLoaded
  // (after Error), kOutOfMemory. A set reindex flag rebuilds the line index.
  virtual AppendResult Append(const char* fileName, int reindex);

  void Clear();  // releases text and index; keeps m_FileName
  // m_FileName into m_Text: kOk, kCannotOpen (also for compressed data that
  // cannot be decoded), kTooBig (more than memory holds, also while compressed
  // data is decoded).
  ReadResult ReadWholeFile();
  // kOk, kTooBig (too many lines or more than memory holds; the old index
  // stays), kLineTooLong.
  LoadResult IndexLines();

  // Replaces count bytes at offset within line by text: kOk, kNoSuchLine,
  // kSpanOutsideLine, kOutOfMemory.
  LineEditResult ReplaceInLine(int line, int offset, int count, const char* text);
  // Inserts text as a new line before line index; an index outside 0 to
  // m_LineCount appends, with CR LF before the new line. kOk or kOutOfMemory.
  TextFileResult InsertLine(int index, const char* text);

  // Writes m_Text to a temporary file of its own beside fileName, flushes it
  // to the disk and then puts it in fileName's place in one step, waiting
  // about a second for a program that holds the file; over a compressed file
  // the text is compressed again with that file's algorithm, as File does.
  // A symbolic link is followed and stays; the file keeps its attributes,
  // owner, permissions and creation time. Where a rename would split the file
  // from its other names (hard links), the folder refuses new files, the
  // rename over the file is refused for good while the file may be written
  // (a mount point, a sticky folder) or the file may be a link that cannot be
  // followed, the text is written into the file itself, which the log notes,
  // through a kept copy that the next load resolves if the save is cut short
  // (textfiles/InPlaceSave.h, InterruptedSave.h); a link that dangles or
  // loops, or a file loaded through a link and gone since, is refused. Temporary
  // files of earlier saves cut short, older than ten minutes, are removed.
  // kOk on success; kNotWritten the new contents could not be made or written
  // completely, or could not be loaded again (a line too long, too many
  // lines, a broken block); kNotReplaced the file may not or could not be
  // replaced or read. On failure
  // the old file is unchanged, the temporary file is gone, m_ErrorText says
  // why and the log has it as a warning. Before anything is written, a reader
  // that edits by keys takes in what another program changed in the file
  // since it was read (TakeInChangesOnDisk).
  SaveResult Save(const char* fileName);

  SaveFailure m_SaveFailure;  // why the last Save failed
  // The file that keeps the mix of two texts the last load found, left by a
  // save into the file itself cut short, after putting the old text back
  // (textfiles/InterruptedSave.h); empty when there was none.
  std::string m_KeptMixedText;
  // The last load reached the file through a symbolic link: a save that then
  // finds no file there is refused, so the link is never replaced.
  bool m_LoadedThroughLink;

  int NumberLength(int pos) const;  // the run of numeric characters at pos
  double ParseNumber(int pos);      // number or named constant at pos

  int m_TextSize;
  int m_LineCount;
  int* m_LineStart;   // offset of each line in m_Text
  int* m_LineLength;  // bytes of each line, break excluded
  char* m_Text;       // no terminator
  char m_ErrorText[256];
  // The text m_FileName held when it was last read or saved; none (size -1)
  // after Clear.
  TextFingerprint m_TextOnDisk;

 protected:
  void SetErrorText(const char* format, ...);
  // Why the reader's own Load would refuse the text under fileName beyond the
  // line limits, as Load would say it; empty when it would load. A format
  // with rules of its own (blocks) checks them here.
  virtual std::string FaultOfText(const char* fileName);
  // Called by Save before anything else: where fileName has changed since it
  // was read, a reader that can apply its edits again to the new text does so
  // here, or refuses the save (a failed Save's result, with m_ErrorText and
  // m_SaveFailure set). kOk to go on; this reader keeps its text as it is.
  virtual SaveResult TakeInChangesOnDisk(const char* fileName);

 private:
  SaveResult WriteFileInPlaceOf(const char* fileName);  // Save without its log line
  ReadResult CopyFileIntoText();                        // ReadWholeFile without its failure note
  void ResolveSavesCutShort();                          // before a load reads the file
  // Notes why the save fails and gives its result back.
  SaveResult FailSave(SaveFailure cause, SaveResult result);
};
