// Save: the new text goes to a temporary file of its own beside the target,
// is flushed to the disk, and only then replaces the target, in one step. A
// full disk, a crash or a power cut, a locked or read-only target or a folder
// in the way thus leave either the old file or the new one, never a mix. A
// compressed target stays compressed, as File keeps a modified compressed file
// when it closes it. The file stays the file it was: a symbolic link is
// followed, the new file takes the old one's attributes, owner and
// permissions, and where a rename cannot keep the file (several hard links, a
// folder that refuses new files) the text is written into the file itself.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Log.h"
#include "files/FileHeader.h"
#include "platform/FileLinks.h"
#include "platform/FileSystem.h"
#include "textfiles/ByteOrderMarks.h"
#include "textfiles/InPlaceSave.h"
#include "textfiles/LineIndex.h"
#include "textfiles/SaveSteps.h"
#include "textfiles/SaveTemporaries.h"
#include "textfiles/TextFileReader.h"

namespace {
// errno of a failed call, never 0.

// The reason of a failed replace or read: EBUSY is the file layer's answer
// while another program holds the file.
const char* ReasonOf(int error) { return error == EBUSY ? "another program holds it" : ErrorText(error); }

// ReadCompressionOfFile, tried again while another program holds the file;
// 0 or the error number (EBUSY when it stayed held). A lasting refusal is
// answered at once.
int ReadCompressionWithRetries(const char* path, int& algorithm) {
  return RetryWhileHeld([&] {
    errno = 0;
    return ReadCompressionOfFile(path, algorithm) ? 0 : FailureCode();
  });
}

// Writes contents to a new temporary file beside target and flushes it to the
// disk; 0 or the error number of the first failure, with the file then
// removed. Its name comes back in temporary.
int WriteTemporaryFile(const char* target, const char* contents, int size, std::string& temporary,
                       int& fileTime) {
  FILE* stream = CreateTemporaryBeside(target, temporary);
  if (!stream) return FailureCode();
  int error = WriteFlushAndClose(stream, contents, size, &fileTime);
  if (error) DeleteFilePath(temporary.c_str());
  return error;
}

// MoveFileOver, tried again while another program holds the target.
int MoveWithRetries(const char* from, const char* to) {
  return RetryWhileHeld([&] { return MoveFileOver(from, to); });
}

// What a save writes: the text, or its compressed form over a compressed file.
struct Contents {
  const char* bytes;
  int size;
  CompressedBytes compressed;  // owns bytes when set
};

// Makes contents (holding the reader's text) what the save of target writes:
// kOk, else the save's result with the reason (and in failedCall the error
// number of the call that failed, 0 for none). A target that cannot be read is
// waited for and then refused, so plain text never replaces a compressed file
// unnoticed; a coder that refuses the algorithm leaves the text plain, with a
// warning.
SaveResult ContentsFor(const char* fileName, const char* target, TextFileReader& reader, Contents& contents,
                       std::string& reason, int& failedCall) {
  int algorithm = 0;
  int error = ReadCompressionWithRetries(target, algorithm);
  if (error) {
    failedCall = error;
    reason = std::string("could not read it (") + ReasonOf(error) + ")";
    return kNotReplaced;
  }
  if (algorithm == 0) return kOk;
  try {
    error = BuildCompressedForm(algorithm, reinterpret_cast<const unsigned char*>(reader.m_Text),
                                reader.m_TextSize, contents.compressed, contents.size);
  } catch (const ErrorMsg& refused) {
    reason = refused.message;
    return kNotWritten;
  }
  if (error == ENOMEM) {
    reason = ErrorText(ENOMEM);
    return kNotWritten;
  }
  if (contents.compressed)
    contents.bytes = reinterpret_cast<const char*>(contents.compressed.get());
  else
    reader.Warning(kCompressionFailedWarning, fileName);
  return kOk;
}

// Why a save into the file itself failed, and where the old text is when it
// could not be written back.
std::string InPlaceFailureReason(const InPlaceOutcome& outcome) {
  if (outcome.copyRefused)
    return std::string("could not keep a copy of the old text (") + ErrorText(outcome.error) + ")";
  std::string reason = ReasonOf(outcome.error);
  if (outcome.restoreFailed && !outcome.keptCopy.empty())
    reason += "; the old text is kept in " + outcome.keptCopy;
  else if (outcome.restoreFailed)
    reason += "; the old text could not be written back";
  return reason;
}

// A folder that refuses new files while the file itself may be written.
bool RefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

// A replace refused for as long as things stay as they are, while the file
// itself may be written: a file that is a mount point (natively), another
// user's file in a sticky folder, an access list that allows writing but not
// replacing.
bool RefusesReplace(int error) { return error == EACCES || error == EPERM || error == EXDEV; }

// Why a save goes into the file itself, for the log.
const char* InPlaceCause(int links, bool mayBeLinked, int error) {
  if (links > 1) return "it has more than one hard link";
  if (mayBeLinked) return "it may be a link that cannot be followed";
  if (error == ENAMETOOLONG) return "no temporary name fits beside it";
  return error ? "its folder refuses new files" : "it cannot be replaced";
}

// What the player is told of a failed call's error number.
SaveFailure SaveFailureOf(int error) {
  if (error == EACCES || error == EPERM || error == EROFS) return kSaveReadOnly;
  if (error == ENOSPC) return kSaveDiskFull;
  if (error == EBUSY) return kSaveHeld;
  if (error == EFBIG) return kSaveTooBig;
  return kSaveOtherFailure;
}
}  // namespace

std::string TextFileReader::FaultOfText(const char*) { return std::string(); }

SaveResult TextFileReader::TakeInChangesOnDisk(const char*) { return kOk; }

SaveResult TextFileReader::Save(const char* fileName) {
  m_SaveFailure = kSaveSucceeded;
  SaveResult result = TakeInChangesOnDisk(fileName);
  if (result == kOk) result = WriteFileInPlaceOf(fileName);
  if (result != kOk) {
    Warning("%s", m_ErrorText);
    return result;
  }
  if (strcmp(fileName, m_FileName.GetText()) == 0) m_TextOnDisk = FingerprintOf(m_Text, m_TextSize);
  return result;
}

SaveResult TextFileReader::FailSave(SaveFailure cause, SaveResult result) {
  m_SaveFailure = cause;
  return result;
}

SaveResult TextFileReader::WriteFileInPlaceOf(const char* fileName) {
  m_SaveFailure = kSaveSucceeded;
  if (RefuseUtf16Text(m_Text, m_TextSize, fileName, m_ErrorText, sizeof m_ErrorText))
    return FailSave(kSaveUtf16Text, kNotReplaced);
  // A file that its own reader would refuse is worse than the old one: the
  // next start could not load it, nor could the game.
  LineIndexResult limit = CheckLineLimits(reinterpret_cast<const unsigned char*>(m_Text), m_TextSize);
  if (limit != kLinesFit) {
    if (limit == kTooManyLines)
      SetErrorText("Can not save file %s: it would have more than %i lines", fileName, kMaxLineCount);
    else
      SetErrorText("Can not save file %s: a line followed by a line break would be longer than %i bytes",
                   fileName, kMaxLineLength);
    return FailSave(kSaveAgainstRules, kNotWritten);
  }
  std::string fault = FaultOfText(fileName);
  if (!fault.empty()) {
    SetErrorText("Can not save file %s: %s", fileName, fault.c_str());
    return FailSave(kSaveAgainstRules, kNotWritten);
  }
  // The file a link leads to is the one saved; the link stays as it is.
  bool mayBeLinked = false;
  const std::string targetPath = LinkedFilePath(fileName, &mayBeLinked);
  // Under Wine a link whose file has gone reads as no file at all.
  const bool linkGone =
      m_LoadedThroughLink && strcmp(m_FileName.GetText(), fileName) == 0 && !FileExists(targetPath.c_str());
  if (targetPath.empty() || linkGone) {
    // A rename over the link would put a plain file in its place.
    SetErrorText("Can not save file %s: it is a link to a file that cannot be reached", fileName);
    return FailSave(kSaveUnreachableLink, kNotReplaced);
  }
  const char* target = targetPath.c_str();
  int error = CheckReplaceable(target);
  if (error) {
    SetErrorText("Can not save file %s: %s", fileName, ErrorText(error));
    return FailSave(SaveFailureOf(error), kNotReplaced);
  }
  Contents contents = {m_Text, m_TextSize, nullptr};
  std::string reason;
  SaveResult result = ContentsFor(fileName, target, *this, contents, reason, error);
  if (result != kOk) {
    SetErrorText("Can not save file %s: %s", fileName, reason.c_str());
    return FailSave(SaveFailureOf(error), result);
  }
  RemoveStaleTemporaries(target);
  int fileTime = -1;
  int links = HardLinkCount(target);
  std::string temporary;
  const bool inPlace = links > 1 || mayBeLinked;
  const int writeError =
      inPlace ? 0 : WriteTemporaryFile(target, contents.bytes, contents.size, temporary, fileTime);
  const bool noTemporary = (RefusesNewFiles(writeError) || writeError == ENAMETOOLONG) && FileExists(target);
  int moveError = 0;
  if (!inPlace && !writeError) {
    moveError = MoveWithRetries(temporary.c_str(), target);
    if (moveError) DeleteFilePath(temporary.c_str());
  }
  // A target still held when the wait is over may be one that no holder
  // keeps: Wine answers a rename over a mount point as over a held file. The
  // open for writing in place then tells them apart.
  const bool replaceRefused = (RefusesReplace(moveError) || moveError == EBUSY) && FileExists(target);
  if (inPlace || noTemporary || replaceRefused) {
    // A rename would split the file from its other names, or replace a link
    // by a plain file, or cannot happen at all: the text goes into the file
    // itself, as editors then do.
    InPlaceOutcome written = WriteIntoFileKeepingOld(target, contents.bytes, contents.size);
    if (written.error == EBUSY && moveError == EBUSY) {
      // Held against the rename and the write alike: another program has it.
      SetErrorText("Can not save file %s: could not replace it (%s)", fileName, ReasonOf(moveError));
      return FailSave(kSaveHeld, kNotReplaced);
    }
    if (written.error) {
      SetErrorText("Can not save file %s: %s", fileName, InPlaceFailureReason(written).c_str());
      const bool copyKept = written.restoreFailed && !written.keptCopy.empty();
      return FailSave(copyKept ? kSaveOldTextKept : SaveFailureOf(written.error), kNotWritten);
    }
    LogMessage("%s: Saved file %s in place (%s)", m_Name, fileName,
               InPlaceCause(links, mayBeLinked, noTemporary ? writeError : 0));
    m_FileTime = written.fileTime;
    return kOk;
  }
  if (writeError) {
    SetErrorText("Can not save file %s: %s", fileName, ErrorText(writeError));
    return FailSave(SaveFailureOf(writeError), kNotWritten);
  }
  if (moveError) {
    SetErrorText("Can not save file %s: could not replace it (%s)", fileName, ReasonOf(moveError));
    return FailSave(SaveFailureOf(moveError), kNotReplaced);
  }
  m_FileTime = fileTime;
  return kOk;
}
