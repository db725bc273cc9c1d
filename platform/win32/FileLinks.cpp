#include "platform/FileLinks.h"

#include <windows.h>

#include <vector>

#include "platform/win32/WidePath.h"

namespace {
// An open handle of whatever path names, links followed; no access asked for,
// so a file another program holds without sharing opens too.
HANDLE OpenForQuery(const char* path) {
  return CreateFileW(Widen(path).data(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// GetFinalPathNameByHandleW came with Windows Vista; the program also starts
// on Windows XP, which has no symbolic links to follow, so it is looked up.
typedef DWORD(WINAPI* FinalPathNameCall)(HANDLE, LPWSTR, DWORD, DWORD);
const DWORD kFileNameNormalized = 0x0;  // FILE_NAME_NORMALIZED
const DWORD kVolumeNameDos = 0x0;       // VOLUME_NAME_DOS

FinalPathNameCall FinalPathNameByHandle() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  return kernel ? reinterpret_cast<FinalPathNameCall>(
                      reinterpret_cast<void*>(GetProcAddress(kernel, "GetFinalPathNameByHandleW")))
                : nullptr;
}

std::wstring WithoutLongPathPrefix(const std::wstring& path) {
  const std::wstring prefix = L"\\\\?\\";
  if (path.compare(0, prefix.size(), prefix) == 0 && path.size() > prefix.size() + 1 &&
      path[prefix.size() + 1] == L':')
    return path.substr(prefix.size());
  return path;
}
}  // namespace

std::string LinkedFilePath(const char* path) {
  FinalPathNameCall finalPathName = FinalPathNameByHandle();
  if (!finalPathName) return path;
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) return path;
  wchar_t finalPath[MAX_PATH * 4];
  DWORD units = finalPathName(handle, finalPath, MAX_PATH * 4, kFileNameNormalized | kVolumeNameDos);
  CloseHandle(handle);
  if (units == 0 || units >= MAX_PATH * 4) return path;
  wchar_t fullPath[MAX_PATH * 4];
  DWORD fullUnits = GetFullPathNameW(Widen(path).data(), MAX_PATH * 4, fullPath, nullptr);
  std::wstring followed = WithoutLongPathPrefix(finalPath);
  // The same file under its own name: no link on the way.
  if (fullUnits > 0 && fullUnits < MAX_PATH * 4 && lstrcmpiW(followed.c_str(), fullPath) == 0) return path;
  std::string narrow;
  return Narrow(followed.c_str(), narrow) ? narrow : std::string(path);
}

int HardLinkCount(const char* path) {
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) return 1;
  BY_HANDLE_FILE_INFORMATION info;
  BOOL known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  return known && info.nNumberOfLinks > 0 ? static_cast<int>(info.nNumberOfLinks) : 1;
}
