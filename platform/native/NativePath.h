// NativePath.h - an 8-bit path with its backslashes turned into slashes.
#pragma once

#include <string>

inline std::string NativePath(const char* path) {
  std::string result(path ? path : "");
  for (char& c : result)
    if (c == '\\') c = '/';
  return result;
}
