#include "platform/FolderLock.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

struct FolderLock::Handles {
  int socket = -1;
  ~Handles() {
    if (socket >= 0) close(socket);
  }
};

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

void FolderLock::Release() { m_Handles.reset(); }

bool WorkingDirectoryIdentity(FolderIdentity& identity) {
  struct stat folder;
  if (stat(".", &folder) != 0) return false;
  identity.volume = static_cast<unsigned long long>(folder.st_dev);
  identity.file = static_cast<unsigned long long>(folder.st_ino);
  return true;
}

bool FolderLock::TakeName() {
  sockaddr_un address = {};
  if (m_Name.size() + 1 > sizeof address.sun_path) return true;
  address.sun_family = AF_UNIX;
  // A name in the abstract namespace starts with a zero byte.
  std::memcpy(address.sun_path + 1, m_Name.data(), m_Name.size());
  socklen_t size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + m_Name.size());
  int bound = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (bound < 0) return true;
  if (bind(bound, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
    int error = errno;
    close(bound);
    return error != EADDRINUSE;
  }
  m_Handles.reset(new Handles);
  m_Handles->socket = bound;
  return true;
}

// The native build has no windows of other processes.
void FolderLock::ShowHolder() const {}
