// FolderLock.h - one holder at a time per folder, across processes.
//
// The lock is named after the folder's full path with its letter case folded, so that every
// start for one folder meets the same lock however the path was typed, and hashed, so that the
// name keeps the system's rules (no '\', at most MAX_PATH) for a path of any length.
// Windows: a named mutex of the session, whose existence is the lock, and beside it a small
// named shared record of the holder's process id, through which a later start finds the
// holder's windows. Natively: an abstract Unix socket bound to the name, gone with its process
// and leaving nothing on the disk; there are no windows to bring forward.
#pragma once

#include <memory>
#include <string>

#include "platform/WideChar.h"

class FolderLock {
 public:
  FolderLock();
  ~FolderLock();  // lets go of the lock when held
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of the working directory for program (letters and digits). False when
  // another holder has it. A lock the system cannot make at all (the working directory
  // unreadable, the name refused) counts as taken: a missing lock keeps nobody out.
  bool TakeForWorkingDirectory(const char* program);

  // After a refused TakeForWorkingDirectory: brings the holder's window to the front, restored
  // if minimised, or the message box it shows. Nothing when the holder shows no window yet.
  void ShowHolder() const;

 private:
  struct Handles;
  std::unique_ptr<Handles> m_Handles;
  std::string m_Name;
};

// The lock's name for a folder's full path: program, '-' and the 16 hex digits of a 64-bit hash
// (FNV-1a) of the path's 16-bit units with their letter case folded.
std::string FolderLockName(const char* program, const WChar* path, int length);
