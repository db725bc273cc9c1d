// WidePath.h - the wide form of an 8-bit path for the Win32 file calls, and back.
//
// Paths are in the ANSI code page, as the C runtime's 8-bit calls read them,
// except the long-path form "\\?\C:\..." that platform/ itself makes for a
// path too long for the plain calls or outside the ANSI code page: that one
// is UTF-8, so that every path reaches the disk whole.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

inline bool IsLongPathForm(const char* path) {
  return path[0] == '\\' && path[1] == '\\' && path[2] == '?' && path[3] == '\\';
}

inline std::vector<wchar_t> Widen(const char* path) {
  UINT codePage = IsLongPathForm(path) ? CP_UTF8 : CP_ACP;
  int units = MultiByteToWideChar(codePage, 0, path, -1, nullptr, 0);
  std::vector<wchar_t> wide(units > 0 ? units : 1, L'\0');
  if (units > 0) MultiByteToWideChar(codePage, 0, path, -1, wide.data(), units);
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

// The UTF-8 form of a wide text, as the long-path form holds it.
inline std::string Utf8Of(const wchar_t* wide) {
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::vector<char> buffer(bytes);
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, buffer.data(), bytes, nullptr, nullptr);
  return std::string(buffer.data());
}

// A name found in a folder, in the encoding of that folder's path: false when
// an ANSI path cannot hold it.
inline bool NarrowNameBeside(const char* folder, const wchar_t* name, std::string& narrow) {
  if (!IsLongPathForm(folder)) return Narrow(name, narrow);
  narrow = Utf8Of(name);
  return true;
}
