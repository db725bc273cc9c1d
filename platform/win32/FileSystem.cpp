// Windows file layer: the C runtime's secure calls and the wide Win32 file API.
#include "platform/FileSystem.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <vector>

#include "platform/FaultInjection.h"

namespace {
// Paths are in the ANSI code page, as the C runtime's 8-bit calls read them.
std::vector<wchar_t> Widen(const char* path) {
  int units = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  std::vector<wchar_t> wide(units > 0 ? units : 1, L'\0');
  if (units > 0) MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), units);
  return wide;
}
}  // namespace

FILE* OpenFile(const char* path, const char* mode) {
  FILE* stream = nullptr;
  errno_t error = fopen_s(&stream, path, mode);
  if (error != 0) {
    errno = error;
    return nullptr;
  }
  return stream;
}

bool MoveFileReplacing(const char* from, const char* to) {
  return MoveFileExW(Widen(from).data(), Widen(to).data(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool DeleteFilePath(const char* path) { return DeleteFileW(Widen(path).data()) != 0; }

bool FileExists(const char* path) {
  return GetFileAttributesW(Widen(path).data()) != INVALID_FILE_ATTRIBUTES;
}

int SetFileLength(FILE* stream, long long length) {
  if (fflush(stream) != 0) return errno;
  if (TakeSetLengthFault()) return EIO;
  return _chsize_s(_fileno(stream), length);
}
