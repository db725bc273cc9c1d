#include "platform/FileLinks.h"

#include <windows.h>

#include <vector>

#include "platform/win32/FinalPath.h"
#include "platform/win32/WidePath.h"

namespace {
// An open handle of whatever path names, links followed; no access asked for,
// so a file another program holds without sharing opens too.
HANDLE OpenForQuery(const char* path) {
  return CreateFileW(Widen(path).data(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Room a save needs beside a file's full path for the name of its temporary
// file (".<process id>-<stamp>.tmp"), with a margin.
const size_t kTemporaryNameRoom = 40;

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

// path itself while it is short enough for the plain calls and a temporary
// name beside it, else its long-path form.
std::string PlainOrLong(const char* path) {
  std::wstring full = FullPathOf(path);
  if (full.empty() || full.size() + kTemporaryNameRoom < MAX_PATH) return path;
  return UsablePath(full);
}
}  // namespace

std::string LinkedFilePath(const char* path, bool* mayBeLinked) {
  if (mayBeLinked) *mayBeLinked = false;
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) {
    // A name that is there but cannot be opened even for a query is a link
    // that dangles or loops (Windows lists the link itself; Wine looks
    // through it and finds nothing, which the reader's note of a load
    // through a link answers).
    return GetFileAttributesW(Widen(path).data()) == INVALID_FILE_ATTRIBUTES ? PlainOrLong(path)
                                                                             : std::string();
  }
  std::wstring finalPath = FinalPathNameCallOf() ? FinalPathOf(handle) : std::wstring();
  bool told = !finalPath.empty() || !FinalPathNameCallOf();
  CloseHandle(handle);
  if (finalPath.empty()) {
    // Without the call (Windows XP) there are no links; without an answer
    // the file may well be one.
    if (mayBeLinked) *mayBeLinked = !told;
    return PlainOrLong(path);
  }
  std::wstring followed = WithoutLongPathPrefix(finalPath);
  std::wstring fullPath = FullPathOf(path);
  // The same file under its own name: no link on the way.
  if (!fullPath.empty() && lstrcmpiW(followed.c_str(), fullPath.c_str()) == 0) return PlainOrLong(path);
  return UsablePath(finalPath);
}

bool ReachedThroughLink(const char* path) {
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) return false;
  std::wstring finalPath = FinalPathOf(handle);
  CloseHandle(handle);
  std::wstring fullPath = FullPathOf(path);
  return !finalPath.empty() && !fullPath.empty() &&
         lstrcmpiW(WithoutLongPathPrefix(finalPath).c_str(), fullPath.c_str()) != 0;
}

int HardLinkCount(const char* path) {
  HANDLE handle = OpenForQuery(path);
  if (handle == INVALID_HANDLE_VALUE) return 1;
  BY_HANDLE_FILE_INFORMATION info;
  BOOL known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  return known && info.nNumberOfLinks > 0 ? static_cast<int>(info.nNumberOfLinks) : 1;
}
