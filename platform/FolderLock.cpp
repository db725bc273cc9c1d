#include "platform/FolderLock.h"

#include <cstdio>
#include <vector>

// Upper-cases the path in place as the file system compares names: Windows folds every letter
// (CharUpperBuffW); the native stand-in folds ASCII letters only.
void FoldPathCase(WChar* path, int length);

std::string FolderLockName(const char* program, const WChar* path, int length) {
  std::vector<WChar> folded(path, path + length);
  if (length > 0) FoldPathCase(folded.data(), length);
  unsigned long long hash = 14695981039346656037ull;
  for (WChar unit : folded) {
    hash = (hash ^ (static_cast<unsigned>(unit) & 0xFF)) * 1099511628211ull;
    hash = (hash ^ (static_cast<unsigned>(unit) >> 8)) * 1099511628211ull;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", hash);
  return std::string(program) + "-" + digits;
}
