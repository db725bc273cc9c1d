#include "platform/FolderListing.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/FinalPath.h"
#include "platform/win32/WidePath.h"

namespace {
// 100-nanosecond intervals from 1601 to 1970.
const long long kFileTimeOf1970 = 116444736000000000LL;

long long SecondsSince1970(const FILETIME& time) {
  long long intervals = (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return (intervals - kFileTimeOf1970) / 10000000LL;
}

// Looked up: Windows XP has no such call, nor symbolic links to files.
typedef BOOL(WINAPI* SetFileInformationCall)(HANDLE, int, LPVOID, DWORD);
const int kFileDispositionInfo = 4;  // FILE_INFO_BY_HANDLE_CLASS

SetFileInformationCall SetFileInformationByHandleCall() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  return kernel ? reinterpret_cast<SetFileInformationCall>(
                      reinterpret_cast<void*>(GetProcAddress(kernel, "SetFileInformationByHandle")))
                : nullptr;
}

// True when the open file is the one named path in path's own folder: its
// final path is the folder's final path and the name. A handle that a link
// led elsewhere (Wine opens a link's target) has another final path. Without
// the call (Windows XP) there are no file links and nothing to compare.
bool HandleIsNamed(HANDLE handle, const wchar_t* path) {
  if (!FinalPathNameCallOf()) return true;
  std::wstring whole(path);
  size_t separator = whole.find_last_of(L"\\/");
  std::wstring folder = separator == std::wstring::npos ? L"." : whole.substr(0, separator + 1);
  std::wstring name = separator == std::wstring::npos ? whole : whole.substr(separator + 1);
  HANDLE folderHandle = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folderHandle == INVALID_HANDLE_VALUE) return false;
  std::wstring folderPath = FinalPathOf(folderHandle);
  CloseHandle(folderHandle);
  std::wstring filePath = FinalPathOf(handle);
  if (folderPath.empty() || filePath.empty()) return false;
  if (folderPath[folderPath.size() - 1] != L'\\') folderPath += L'\\';
  return lstrcmpiW((folderPath + name).c_str(), filePath.c_str()) == 0;
}

// Marks the open file itself for deletion when the handle closes.
bool DeleteByHandle(HANDLE handle) {
  SetFileInformationCall setInformation = SetFileInformationByHandleCall();
  if (!setInformation) return false;
  BOOLEAN deleteFile = TRUE;
  return setInformation(handle, kFileDispositionInfo, &deleteFile, sizeof deleteFile) != 0;
}
}  // namespace

std::vector<FolderFile> FilesInFolder(const char* folder, const char* pattern) {
  std::vector<FolderFile> files;
  std::string search = *folder ? std::string(folder) + "\\" + pattern : std::string(pattern);
  WIN32_FIND_DATAW found;
  HANDLE listing = FindFirstFileW(Widen(search.c_str()).data(), &found);
  if (listing == INVALID_HANDLE_VALUE) return files;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    FolderFile file;
    // A name the ANSI code page cannot hold could not be opened either.
    if (!NarrowNameBeside(folder, found.cFileName, file.name)) continue;
    file.modifiedTime = SecondsSince1970(found.ftLastWriteTime);
    files.push_back(file);
  } while (FindNextFileW(listing, &found));
  FindClose(listing);
  return files;
}

bool DeleteOwnLeftover(const char* path, long long modifiedBefore) {
  std::vector<wchar_t> widePath = Widen(path);
  // No sharing: the open fails while another program has the file open. The
  // reparse-point flag opens a link itself on Windows; Wine follows it
  // anyway, which the final path of the handle then shows.
  HANDLE handle = CreateFileW(widePath.data(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  bool own = GetFileInformationByHandle(handle, &info) &&
             !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
             info.nNumberOfLinks == 1 && SecondsSince1970(info.ftLastWriteTime) < modifiedBefore &&
             HandleIsNamed(handle, widePath.data());
  bool deleted = own && DeleteByHandle(handle);
  CloseHandle(handle);
  if (own && !deleted && !SetFileInformationByHandleCall()) deleted = DeleteFileW(widePath.data()) != 0;
  return deleted;
}
