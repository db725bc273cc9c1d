// InPlaceSave.h - writes a new text into an existing file itself, for the
// files a rename cannot keep (several hard links, a folder that refuses new
// files, a link written through), without ever leaving a mix of old and new
// after a failure the program sees.
//
// The old text is read first and kept: in memory, and flushed to a copy
// beside the file when the folder takes one. The room for a longer text is
// claimed behind the old end before the first old byte changes, so a full
// disk or a quota refuses the save with the old text untouched. A failure
// after that writes the old text back; if even that fails, the copy stays.
#pragma once

#include <string>

struct InPlaceOutcome {
  int error = 0;               // 0, or the error number of the first failure
  int fileTime = -1;           // the file's time after a save that worked
  bool restoreFailed = false;  // the old text could not be written back
  std::string keptCopy;        // then the copy of it that stays, if one was made
};

// Writes size bytes of contents as the whole new content of the file at
// path; a holder that keeps the file from being opened is waited for.
InPlaceOutcome WriteIntoFileKeepingOld(const char* path, const char* contents, int size);
