#include "textfiles/InPlaceSave.h"

#include <cerrno>
#include <cstdio>

#include "platform/FileSystem.h"
#include "platform/OsFileInfo.h"
#include "textfiles/FileInPlace.h"
#include "textfiles/SaveSteps.h"
#include "textfiles/SaveTemporaries.h"

namespace {
// A folder that refuses new files while the file itself may be written.
bool FolderRefusesNewFiles(int error) { return error == EACCES || error == EPERM; }

// A flushed copy of the old text beside path, its name recording journal. 0
// and its name in name; 0 and no name when the copy cannot be the file's
// equal (the folder refuses new files, or the copy would not get the file's
// owner and rights): the copy in memory is then all there is; else the error
// that refuses the save.
int KeepCopy(const char* path, const Bytes& old, const SaveJournal& journal, std::string& name) {
  errno = 0;
  bool rightsKept = false;
  FILE* copy = CreateKeptCopyBeside(path, journal, name, rightsKept);
  if (!copy) {
    int error = FailureCode();
    name.clear();
    return FolderRefusesNewFiles(error) ? 0 : error;
  }
  if (!rightsKept) {
    // Readable by others than the file's own readers, the copy would leak it.
    CloseFile(copy);
    DeleteFilePath(name.c_str());
    name.clear();
    return 0;
  }
  int error = WriteFlushAndClose(copy, old.get(), journal.oldSize);
  if (error) {
    DeleteFilePath(name.c_str());
    name.clear();
    return error;
  }
  // The copy's name must be on the disk before the first byte changes.
  FlushFolderOf(name.c_str());
  return 0;
}
}  // namespace

InPlaceOutcome WriteIntoFileKeepingOld(const char* path, const char* contents, int size) {
  InPlaceOutcome outcome;
  FILE* stream = OpenAndLockWithRetries(path, outcome.error);
  if (!stream) return outcome;
  Bytes old;
  long oldSize = 0;
  outcome.error = ReadWhole(stream, old, oldSize);
  std::string copy;
  if (!outcome.error) {
    SaveJournal journal;
    journal.oldSize = static_cast<int>(oldSize);
    journal.oldSum = TextChecksum(old.get(), oldSize);
    journal.newSize = size;
    journal.newSum = TextChecksum(contents, size);
    outcome.error = KeepCopy(path, old, journal, copy);
    outcome.copyRefused = outcome.error != 0;
  }
  if (outcome.error) {
    CloseFile(stream);
    return outcome;
  }
  bool changed = false;
  outcome.error = WriteOver(stream, contents, size, oldSize, changed);
  if (outcome.error) {
    // Only the room behind the old end was touched, or a mix is there: the
    // old text goes back in the room it had, which needs no new space.
    bool unused = false;
    long length = size > oldSize ? size : oldSize;
    int restored =
        changed ? WriteOver(stream, old.get(), oldSize, length, unused) : SetFileLength(stream, oldSize);
    if (!changed && !restored) restored = FlushFileToDisk(stream);
    if (restored) {
      outcome.restoreFailed = true;
      outcome.keptCopy = copy;
    }
  } else {
    outcome.fileTime = StreamModificationTime(stream);
  }
  // The copy goes while the lock still keeps another save out.
  if (outcome.keptCopy.empty() && !copy.empty()) DeleteFilePath(copy.c_str());
  // The text is on the disk already; a failing close cannot take it back.
  CloseFile(stream);
  return outcome;
}
