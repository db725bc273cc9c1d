// FolderLock.h - one holder at a time per folder, across processes.
//
// The lock is named after the folder's identity, not its spelling: the volume's serial number and
// the folder's file index on Windows, the device and inode natively. Every path that reaches one
// folder (another drive letter, the 8.3 short name, a link, a junction, subst) therefore meets
// the same lock, and the name keeps the system's rules (no '\', short) for a path of any length.
// Windows: a named mutex of the session, whose existence is the lock, and beside it a small
// named shared record of the holder's process id, through which a later start finds the
// holder's windows. Natively: an abstract Unix socket bound to the name, gone with its process
// and leaving nothing on the disk; there are no windows to bring forward.
#pragma once

#include <memory>
#include <string>

class FolderLock {
 public:
  FolderLock();
  ~FolderLock();  // lets go of the lock when held
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of the working directory for program (letters and digits). False when
  // another holder has it. A lock the system cannot make at all (the working directory cannot
  // be opened, the name refused) counts as taken: a missing lock keeps nobody out.
  bool TakeForWorkingDirectory(const char* program);

  // Lets go of the lock before the end of the holder's life; nothing when not held.
  void Release();

  // After a refused TakeForWorkingDirectory: brings the holder's window to the front, restored
  // if minimised, or the message box it shows. Nothing when the holder shows no window yet.
  void ShowHolder() const;

 private:
  // Takes the lock named m_Name, the system's own part of TakeForWorkingDirectory.
  bool TakeName();

  struct Handles;
  std::unique_ptr<Handles> m_Handles;
  std::string m_Name;
};

// What tells one folder from every other while it exists, however it is reached.
struct FolderIdentity {
  unsigned long long volume;  // the volume's serial number; natively the device number
  unsigned long long file;    // the folder's file index on the volume; natively the inode
};

// The identity of the working directory; false when it cannot be opened or asked.
bool WorkingDirectoryIdentity(FolderIdentity& identity);

// The lock's name for a folder: program, '-', the volume and '-', the file index, both as 16
// hex digits.
std::string FolderLockName(const char* program, const FolderIdentity& identity);
