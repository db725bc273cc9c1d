#include "textfiles/FileInPlace.h"

#include <cerrno>

#include "platform/FileSystem.h"
#include "platform/Memory.h"
#include "textfiles/SaveSteps.h"

FILE* OpenAndLockWithRetries(const char* path, int& error) {
  FILE* stream = nullptr;
  error = RetryWhileHeld([&] {
    errno = 0;
    stream = OpenExistingForUpdate(path);
    if (!stream) return FailureCode();
    int locked = LockForWriting(stream);
    if (locked) {
      CloseFile(stream);
      stream = nullptr;
    }
    return locked;
  });
  return stream;
}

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

namespace {
// Writes size bytes at offset; 0 or the error.
int WriteAt(FILE* stream, long offset, const char* bytes, long size) {
  errno = 0;
  if (SeekFile(stream, offset, SEEK_SET) != 0) return FailureCode();
  if (size > 0 && WriteToFile(bytes, static_cast<size_t>(size), stream) != static_cast<size_t>(size))
    return FailureCode();
  return 0;
}
}  // namespace

int WriteOver(FILE* stream, const char* bytes, long size, long length, bool& changed) {
  changed = false;
  if (size > length) {
    int error = WriteAt(stream, length, bytes + length, size - length);
    if (!error && fflush(stream) != 0) error = FailureCode();
    if (error) return error;
  }
  changed = true;
  int error = WriteAt(stream, 0, bytes, size < length ? size : length);
  if (!error && size < length) error = SetFileLength(stream, size);
  return error ? error : FlushFileToDisk(stream);
}
