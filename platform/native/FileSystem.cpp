// Native file layer: POSIX calls, with '\' mapped to '/' in every path.
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/FaultInjection.h"

namespace {
std::string NativePath(const char* path) {
  std::string result(path ? path : "");
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}
}  // namespace

FILE* OpenFile(const char* path, const char* mode) {
  FILE* stream = fopen(NativePath(path).c_str(), mode);
  // The Windows C runtime refuses to open a directory as a file (EACCES);
  // glibc opens one for reading and fails only at the first read.
  struct stat info;
  if (stream && fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode)) {
    fclose(stream);
    errno = EACCES;
    return nullptr;
  }
  return stream;
}

bool MoveFileReplacing(const char* from, const char* to) {
  return rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool DeleteFilePath(const char* path) { return unlink(NativePath(path).c_str()) == 0; }

bool FileExists(const char* path) {
  struct stat info;
  return stat(NativePath(path).c_str(), &info) == 0;
}

int SetFileLength(FILE* stream, long long length) {
  if (fflush(stream) != 0) return errno;
  if (TakeSetLengthFault()) return EIO;
  if (length < 0) return EINVAL;
  return ftruncate(fileno(stream), static_cast<off_t>(length)) == 0 ? 0 : errno;
}
