// WidePath.h - the wide form of an 8-bit path for the Win32 file calls, and back.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Paths are in the ANSI code page, as the C runtime's 8-bit calls read them.
inline std::vector<wchar_t> Widen(const char* path) {
  int units = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  std::vector<wchar_t> wide(units > 0 ? units : 1, L'\0');
  if (units > 0) MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), units);
  return wide;
}

// The 8-bit form of a wide path; false when the ANSI code page cannot hold it,
// as such a path could not be opened through the 8-bit calls.
inline bool Narrow(const wchar_t* wide, std::string& narrow) {
  BOOL lossy = FALSE;
  int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, nullptr, 0, nullptr, &lossy);
  if (bytes <= 0 || lossy) return false;
  std::vector<char> buffer(bytes);
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, buffer.data(), bytes, nullptr, &lossy);
  narrow.assign(buffer.data());
  return !lossy;
}
