// Report.h - the driver's report: UTF-8 text lines in a file opened in binary
// mode, so the bytes do not depend on the C runtime's line-end translation.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& utf8);

// A text in double quotes, with backslash, quote and control characters escaped.
std::string Quoted(const std::wstring& text);

class Report {
 public:
  explicit Report(const wchar_t* path);
  ~Report();
  bool IsOpen() const { return file_ != nullptr; }
  void Line(const std::string& text);  // writes text and a line feed, flushed at once

 private:
  FILE* file_;
};
