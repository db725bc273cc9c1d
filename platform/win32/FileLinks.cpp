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

// Room a save needs beside a file's full path for the name of its temporary
// file (".<process id>-<stamp>.tmp"), with a margin.
const size_t kTemporaryNameRoom = 40;

FinalPathNameCall FinalPathNameByHandle() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  return kernel ? reinterpret_cast<FinalPathNameCall>(
                      reinterpret_cast<void*>(GetProcAddress(kernel, "GetFinalPathNameByHandleW")))
                : nullptr;
}

const wchar_t kLongPathPrefix[] = L"\\\\?\\";

std::wstring WithoutLongPathPrefix(const std::wstring& path) {
  const std::wstring prefix = kLongPathPrefix;
  if (path.compare(0, prefix.size(), prefix) == 0 && path.size() > prefix.size() + 1 &&
      path[prefix.size() + 1] == L':')
    return path.substr(prefix.size());
  return path;
}

// The full path of path (GetFullPathNameW); empty when it cannot be made.
std::wstring FullPathOf(const char* path) {
  std::vector<wchar_t> wide = Widen(path);
  DWORD units = GetFullPathNameW(wide.data(), 0, nullptr, nullptr);
  if (units == 0) return std::wstring();
  std::vector<wchar_t> full(units + 1, L'\0');
  units = GetFullPathNameW(wide.data(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  return units > 0 && units < full.size() ? std::wstring(full.data(), units) : std::wstring();
}

// A full path as the file calls of platform/ take it: its ANSI form while
// that holds it and leaves room for a temporary name, else the long-path
// form in UTF-8.
std::string UsablePath(const std::wstring& fullPath) {
  std::wstring plain = WithoutLongPathPrefix(fullPath);
  std::string narrow;
  if (plain.size() + kTemporaryNameRoom < MAX_PATH && Narrow(plain.c_str(), narrow)) return narrow;
  if (plain.compare(0, 2, L"\\\\") == 0 && plain.compare(0, 4, kLongPathPrefix) != 0)
    return Utf8Of((std::wstring(kLongPathPrefix) + L"UNC" + plain.substr(1)).c_str());
  if (plain.compare(0, 4, kLongPathPrefix) == 0) return Utf8Of(plain.c_str());
  return Utf8Of((kLongPathPrefix + plain).c_str());
}

// The final path of an open handle; empty when it cannot be told.
std::wstring FinalPathOf(FinalPathNameCall finalPathName, HANDLE handle) {
  std::vector<wchar_t> buffer(MAX_PATH, L'\0');
  DWORD units = finalPathName(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                              kFileNameNormalized | kVolumeNameDos);
  if (units >= buffer.size()) {
    buffer.assign(units + 1, L'\0');
    units = finalPathName(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                          kFileNameNormalized | kVolumeNameDos);
  }
  return units > 0 && units < buffer.size() ? std::wstring(buffer.data(), units) : std::wstring();
}

// path itself while it is short enough for the plain calls and a temporary
// name beside it, else its long-path form.
std::string PlainOrLong(const char* path) {
  std::wstring full = FullPathOf(path);
  if (full.empty() || full.size() + kTemporaryNameRoom < MAX_PATH) return path;
  return UsablePath(full);
}
}  // namespace

std::string LinkedFilePath(const char* path) {
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) {
    // A name that is there but cannot be opened even for a query is a link
    // that dangles or loops (Windows lists the link itself).
    return GetFileAttributesW(Widen(path).data()) == INVALID_FILE_ATTRIBUTES ? PlainOrLong(path)
                                                                             : std::string();
  }
  FinalPathNameCall finalPathName = FinalPathNameByHandle();
  std::wstring finalPath = finalPathName ? FinalPathOf(finalPathName, handle) : std::wstring();
  CloseHandle(handle);
  if (finalPath.empty()) return PlainOrLong(path);
  std::wstring followed = WithoutLongPathPrefix(finalPath);
  std::wstring fullPath = FullPathOf(path);
  // The same file under its own name: no link on the way.
  if (!fullPath.empty() && lstrcmpiW(followed.c_str(), fullPath.c_str()) == 0) return PlainOrLong(path);
  return UsablePath(finalPath);
}

int HardLinkCount(const char* path) {
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) return 1;
  BY_HANDLE_FILE_INFORMATION info;
  BOOL known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  return known && info.nNumberOfLinks > 0 ? static_cast<int>(info.nNumberOfLinks) : 1;
}
