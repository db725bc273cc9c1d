// FinalPath.h - the final path of an open handle (GetFinalPathNameByHandleW,
// looked up: it came with Windows Vista, and Windows XP has no links to
// follow), in the normalized DOS form "\\?\C:\...".
#pragma once

#include <windows.h>

#include <string>
#include <vector>

typedef DWORD(WINAPI* FinalPathNameCall)(HANDLE, LPWSTR, DWORD, DWORD);

inline FinalPathNameCall FinalPathNameCallOf() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  return kernel ? reinterpret_cast<FinalPathNameCall>(
                      reinterpret_cast<void*>(GetProcAddress(kernel, "GetFinalPathNameByHandleW")))
                : nullptr;
}

// The final path of an open handle; empty when it cannot be told (Wine 8
// answers "more data" for paths of about 258 characters and more, whatever
// the room given). A path longer than the first buffer is asked for again
// with the room it needs.
inline std::wstring FinalPathOf(HANDLE handle) {
  FinalPathNameCall finalPathName = FinalPathNameCallOf();
  if (!finalPathName) return std::wstring();
  std::vector<wchar_t> buffer(MAX_PATH, L'\0');
  DWORD units = finalPathName(handle, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
  if (units >= buffer.size()) {
    buffer.assign(units + 1, L'\0');
    units = finalPathName(handle, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
  }
  return units > 0 && units < buffer.size() ? std::wstring(buffer.data(), units) : std::wstring();
}
