#include "platform/FolderListing.h"

#include <windows.h>

#include "platform/win32/WidePath.h"

namespace {
// 100-nanosecond intervals from 1601 to 1970.
const long long kFileTimeOf1970 = 116444736000000000LL;

long long SecondsSince1970(const FILETIME& time) {
  long long intervals = (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return (intervals - kFileTimeOf1970) / 10000000LL;
}

}  // namespace

std::vector<FolderFile> FilesInFolder(const char* folder) {
  std::vector<FolderFile> files;
  std::string pattern = *folder ? std::string(folder) + "\\*" : std::string("*");
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Widen(pattern.c_str()).data(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    FolderFile file;
    // A name the ANSI code page cannot hold could not be opened either.
    if (!Narrow(found.cFileName, file.name)) continue;
    file.modifiedTime = SecondsSince1970(found.ftLastWriteTime);
    files.push_back(file);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return files;
}

bool DeleteFileNobodyHolds(const char* path) {
  HANDLE handle =
      CreateFileW(Widen(path).data(), DELETE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  return CloseHandle(handle) != 0;
}
