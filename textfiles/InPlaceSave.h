// InPlaceSave.h - writes a new text into an existing file itself, for the
// files a rename cannot keep (several hard links, a folder that refuses new
// files, a target that cannot be replaced, a file that may be a link), as a
// database writes through a rollback journal: no failure the program sees
// leaves a mix of old and new, and a crash leaves what the next load can tell
// apart and undo (textfiles/InterruptedSave.h).
//
// The file is locked against a second save meanwhile and its old text read.
// A copy of it is written beside the file and flushed before the first byte
// changes, its name recording the lengths and checksums of both texts; the
// copy takes the file's owner and access rights, or is not made and the old
// text stays in memory only (so too where the folder refuses new files). Then
// the new text is written, a shorter one cut, and all flushed at once; then
// the copy goes. A failure after the first changed byte writes the old text
// back; if even that fails, the copy stays.
#pragma once

#include <string>

struct InPlaceOutcome {
  int error = 0;               // 0, or the error number of the first failure
  int fileTime = -1;           // the file's time after a save that worked
  bool copyRefused = false;    // the error is the kept copy's: nothing was written
  bool restoreFailed = false;  // the old text could not be written back
  std::string keptCopy;        // then the copy of it that stays, if one was made
};

// Writes size bytes of contents as the whole new content of the file at
// path; a holder that keeps the file from being opened is waited for.
InPlaceOutcome WriteIntoFileKeepingOld(const char* path, const char* contents, int size);
