#include "platform/OsFileInfo.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>

int LastOsErrorCode() { return static_cast<int>(_doserrno); }

// ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND.
bool IsMissingFileCode(int code) { return code == 2 || code == 3; }

int StreamModificationTime(FILE* stream) {
  if (!stream) return -1;
  struct _stat info;
  if (_fstat(_fileno(stream), &info) != 0) return -1;
  return static_cast<int>(static_cast<uint32_t>(info.st_mtime));
}
