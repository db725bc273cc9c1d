#include "platform/StartNotice.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "platform/FolderLock.h"

struct StartNotice::Handles {
  int socket = -1;
  ~Handles() {
    if (socket >= 0) close(socket);
  }
};

namespace {

// The abstract socket address of the folder's notice; false when there is none to make.
bool NoticeAddress(const char* program, sockaddr_un& address, socklen_t& size) {
  FolderIdentity folder;
  if (!WorkingDirectoryIdentity(folder)) return false;
  const std::string name = FolderLockName(program, folder) + "-starts";
  address = sockaddr_un();
  if (name.size() + 1 > sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  // A name in the abstract namespace starts with a zero byte.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return true;
}

}  // namespace

StartNotice::StartNotice() = default;
StartNotice::~StartNotice() = default;

bool StartNotice::Listen(const char* program) {
  sockaddr_un address;
  socklen_t size;
  if (!NoticeAddress(program, address, size)) return false;
  std::unique_ptr<Handles> handles(new Handles);
  handles->socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (handles->socket < 0) return false;
  if (bind(handles->socket, reinterpret_cast<const sockaddr*>(&address), size) != 0) return false;
  if (listen(handles->socket, 8) != 0) return false;
  m_Handles = std::move(handles);
  return true;
}

// A start that connected waits in the queue of the listening socket, which then reads as ready.
bool StartNotice::Heard() const {
  if (!m_Handles) return false;
  pollfd ready = {m_Handles->socket, POLLIN, 0};
  return poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN);
}

void StartNotice::Announce(const char* program) {
  sockaddr_un address;
  socklen_t size;
  if (!NoticeAddress(program, address, size)) return;
  int announcer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (announcer < 0) return;
  connect(announcer, reinterpret_cast<const sockaddr*>(&address), size);
  close(announcer);
}
