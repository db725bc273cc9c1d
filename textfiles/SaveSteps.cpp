#include "textfiles/SaveSteps.h"

#include "platform/FileSystem.h"
#include "platform/OsFileInfo.h"

int WriteFlushAndClose(FILE* stream, const char* contents, long size, int* fileTime) {
  errno = 0;
  int error = 0;
  if (size > 0 && WriteToFile(contents, static_cast<size_t>(size), stream) != static_cast<size_t>(size))
    error = FailureCode();
  if (!error) error = FlushFileToDisk(stream);
  if (!error && fileTime) *fileTime = StreamModificationTime(stream);
  if (CloseFile(stream) != 0 && !error) error = FailureCode();
  return error;
}
