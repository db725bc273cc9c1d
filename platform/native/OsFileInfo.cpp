#include "platform/OsFileInfo.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

int LastOsErrorCode() { return errno; }

bool IsMissingFileCode(int code) { return code == ENOENT || code == ENOTDIR; }

int StreamModificationTime(FILE* stream) {
  if (!stream) return -1;
  struct stat info;
  if (fstat(fileno(stream), &info) != 0) return -1;
  return static_cast<int>(static_cast<uint32_t>(info.st_mtime));
}
