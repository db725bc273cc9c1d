#include "textfiles/InPlaceSave.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/FileSystem.h"
#include "platform/Memory.h"
#include "platform/OsFileInfo.h"
#include "textfiles/SaveSteps.h"
#include "textfiles/SaveTemporaries.h"

namespace {
struct FreeBytes {
  void operator()(char* bytes) const { free(bytes); }
};
using Bytes = std::unique_ptr<char[], FreeBytes>;

// OpenExistingForUpdate, tried again while another program holds the file.
// Null with the error number in error.
FILE* OpenWithRetries(const char* path, int& error) {
  FILE* stream = nullptr;
  error = RetryWhileHeld([&] {
    errno = 0;
    stream = OpenExistingForUpdate(path);
    return stream ? 0 : FailureCode();
  });
  return stream;
}

// The whole content of the open stream, read from its start; 0 or the error.
int ReadWhole(FILE* stream, Bytes& text, long& size) {
  if (SeekFile(stream, 0, SEEK_END) != 0) return FailureCode();
  size = ftell(stream);
  if (size < 0) return FailureCode();
  text.reset(static_cast<char*>(AllocateBytes(static_cast<size_t>(size) + 1)));
  if (!text) return ENOMEM;
  if (SeekFile(stream, 0, SEEK_SET) != 0) return FailureCode();
  errno = 0;
  if (size > 0 && fread(text.get(), static_cast<size_t>(size), 1, stream) != 1) return FailureCode();
  return 0;
}

// Writes bytes at offset and flushes them to the disk; 0 or the error.
int WriteAt(FILE* stream, long offset, const char* bytes, long size) {
  errno = 0;
  if (SeekFile(stream, offset, SEEK_SET) != 0) return FailureCode();
  if (size > 0 && WriteToFile(bytes, static_cast<size_t>(size), stream) != static_cast<size_t>(size))
    return FailureCode();
  return FlushFileToDisk(stream);
}

// The length set and flushed to the disk; 0 or the error.
int CutTo(FILE* stream, long size) {
  int error = SetFileLength(stream, size);
  return error ? error : FlushFileToDisk(stream);
}

// A flushed copy of the old text beside path. 0 and its name in name, or 0
// and no name when the folder refuses new files (the copy in memory is then
// all there is), or the error that refuses the save.
int KeepCopy(const char* path, const char* text, long size, std::string& name) {
  errno = 0;
  FILE* copy = CreateKeptCopyBeside(path, name);
  if (!copy) {
    int error = FailureCode();
    name.clear();
    return error == EACCES || error == EPERM ? 0 : error;
  }
  int error = WriteFlushAndClose(copy, text, size);
  if (error) {
    DeleteFilePath(name.c_str());
    name.clear();
  }
  return error;
}

// The new text over the old one: first the part behind the old end (the
// room a longer text needs), then the rest. 0 or the error; on an error
// the file may hold a mix, which the caller undoes.
int WriteNewText(FILE* stream, const char* contents, long size, long oldSize, bool& changed) {
  if (size > oldSize) {
    int error = WriteAt(stream, oldSize, contents + oldSize, size - oldSize);
    if (error) return error;
  }
  changed = true;
  int error = WriteAt(stream, 0, contents, size < oldSize ? size : oldSize);
  if (!error && size < oldSize) error = CutTo(stream, size);
  return error;
}
}  // namespace

InPlaceOutcome WriteIntoFileKeepingOld(const char* path, const char* contents, int size) {
  InPlaceOutcome outcome;
  FILE* stream = OpenWithRetries(path, outcome.error);
  if (!stream) return outcome;
  Bytes old;
  long oldSize = 0;
  outcome.error = ReadWhole(stream, old, oldSize);
  std::string copy;
  if (!outcome.error) outcome.error = KeepCopy(path, old.get(), oldSize, copy);
  if (outcome.error) {
    CloseFile(stream);
    return outcome;
  }
  bool changed = false;
  outcome.error = WriteNewText(stream, contents, size, oldSize, changed);
  if (outcome.error) {
    // Only the room behind the old end was touched, or a mix is there: the
    // old text goes back in the room it had.
    int restored = changed ? WriteAt(stream, 0, old.get(), oldSize) : 0;
    if (!restored) restored = CutTo(stream, oldSize);
    if (restored) {
      outcome.restoreFailed = true;
      outcome.keptCopy = copy;
    }
  } else {
    outcome.fileTime = StreamModificationTime(stream);
  }
  // The text is on the disk already; a failing close cannot take it back.
  CloseFile(stream);
  if (outcome.keptCopy.empty() && !copy.empty()) DeleteFilePath(copy.c_str());
  return outcome;
}
