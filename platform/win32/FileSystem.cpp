// Windows file layer: the C runtime's secure calls and the wide Win32 file API.
#include "platform/FileSystem.h"

#include <fcntl.h>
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

// Another program has the file open without sharing it, or has locked a
// range: both pass once it lets go. A replace over a file that is open
// without delete sharing, or whose deletion is still pending, is refused as
// access denied; CheckReplaceable has ruled out the lasting causes of that.
bool IsPassingRefusal(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

// The C runtime's error number for a Win32 error of the file calls.
int ErrorNumberOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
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

FILE* CreateNewFile(const char* path, const char* /*modelPath: attributes are not copied*/) {
  std::vector<wchar_t> widePath = Widen(path);
  HANDLE handle = CreateFileW(widePath.data(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = ErrorNumberOf(GetLastError());
    return nullptr;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    DeleteFileW(widePath.data());
    errno = EMFILE;
    return nullptr;
  }
  FILE* stream = _fdopen(fd, "wb");
  if (!stream) {
    int error = errno;
    _close(fd);
    DeleteFileW(widePath.data());
    errno = error;
  }
  return stream;
}

int FlushFileToDisk(FILE* stream) {
  if (fflush(stream) != 0) return errno;
  if (TakeDiskFlushFault()) return EIO;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return FlushFileBuffers(handle) ? 0 : ErrorNumberOf(GetLastError());
}

int MoveFileOver(const char* from, const char* to) {
  if (int fault = TakeMoveFault()) return fault;
  if (MoveFileExW(Widen(from).data(), Widen(to).data(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  DWORD error = GetLastError();
  return IsPassingRefusal(error) ? EBUSY : ErrorNumberOf(error);
}

int CheckReplaceable(const char* path) {
  std::vector<wchar_t> widePath = Widen(path);
  DWORD attributes = GetFileAttributesW(widePath.data());
  if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  // Wine run as root replaces a read-only file; Windows refuses it. Refuse it on both.
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return EACCES;
  HANDLE probe = CreateFileW(widePath.data(), GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    return 0;
  }
  DWORD error = GetLastError();
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return 0;
  return ErrorNumberOf(error);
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
