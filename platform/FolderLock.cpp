#include "platform/FolderLock.h"

#include <cstdio>

std::string FolderLockName(const char* program, const FolderIdentity& identity) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "-%016llx-%016llx", identity.volume, identity.file);
  return std::string(program) + digits;
}

bool FolderLock::TakeForWorkingDirectory(const char* program) {
  FolderIdentity folder;
  if (!WorkingDirectoryIdentity(folder)) return true;
  m_Name = FolderLockName(program, folder);
  return TakeName();
}
