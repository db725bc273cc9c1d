// The stream calls that are the same C runtime calls on both builds; the
// path and length calls live in win32/ and native/.
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>

#include "platform/FaultInjection.h"

size_t WriteToFile(const void* data, size_t size, FILE* stream) {
  size_t allowed = AllowedWriteBytes(size);
  size_t written = allowed > 0 ? fwrite(data, 1, allowed, stream) : 0;
  if (allowed < size) errno = ENOSPC;
  return written;
}

int SeekFile(FILE* stream, long offset, int origin) {
  if (TakeSeekFault()) {
    errno = EIO;
    return -1;
  }
  return fseek(stream, offset, origin);
}

int CloseFile(FILE* stream) {
  bool fault = TakeCloseFault();
  int result = fclose(stream);
  if (fault) {
    errno = EIO;
    return EOF;
  }
  return result;
}

const char* ErrorText(int errorNumber) { return strerror(errorNumber); }
