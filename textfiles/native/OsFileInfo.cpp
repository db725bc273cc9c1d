#include "textfiles/OsFileInfo.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

int LastOsErrorCode() { return errno; }

int StreamModificationTime(FILE* stream) {
  if (!stream) return -1;
  struct stat info;
  if (fstat(fileno(stream), &info) != 0) return -1;
  return static_cast<int>(static_cast<uint32_t>(info.st_mtime));
}

bool StreamIsReadOnly(FILE* stream) {
  struct stat info;
  return fstat(fileno(stream), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}
