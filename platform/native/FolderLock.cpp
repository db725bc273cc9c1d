#include "platform/FolderLock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/WideText.h"

struct FolderLock::Handles {
  int socket = -1;
  ~Handles() {
    if (socket >= 0) close(socket);
  }
};

void FoldPathCase(WChar* path, int length) {
  for (int i = 0; i < length; ++i) path[i] = WideToUpper(path[i]);
}

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

bool FolderLock::TakeForWorkingDirectory(const char* program) {
  char directory[PATH_MAX];
  if (!getcwd(directory, sizeof directory)) return true;
  // Each byte as one unit: only equal paths give equal names, which is all the hash needs.
  std::vector<WChar> folder(directory, directory + std::strlen(directory));
  m_Name = FolderLockName(program, folder.data(), static_cast<int>(folder.size()));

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
