// MountNamespace.h - a mount namespace of the calling process's own, for
// tests that mount a small disk or bind a file in a child process.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

inline bool WriteProcFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// Enters a mount namespace of the calling process's own in which a mount on
// or in folder stays private; false when the machine allows none. A chroot's
// / that is not a mount point cannot be made private (and a chroot may make no
// user namespace): folder is then bound onto itself and that mount made
// private. Where the chroot's file system is shared with another mount
// namespace, the bind shows there too.
inline bool EnterOwnMountNamespace(const std::filesystem::path& folder) {
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return true;
    return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_PRIVATE, nullptr) == 0;
  }
  uid_t uid = geteuid();
  gid_t gid = getegid();
  return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
         WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// What a child's call answers when the machine allows no mount namespace.
const int kNoMountNamespace = 10;

// Runs call in a child process, in a mount namespace of its own (EnterOwnMountNamespace of
// folder): the child's exit code, call's answer; kNoMountNamespace when none can be made, -1
// when the child did not end by itself.
inline int InOwnMountNamespace(const std::filesystem::path& folder, const std::function<int()>& call) {
  pid_t child = fork();
  if (child == 0) _exit(EnterOwnMountNamespace(folder) ? call() : kNoMountNamespace);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return -1;
  const int code = WEXITSTATUS(status);
  // Some sandboxes allow no mount namespace at all: a case cannot run there, and says so.
  if (code == kNoMountNamespace)
    std::printf("not run here: no mount namespace can be made on this machine: %s\n", std::strerror(EPERM));
  return code;
}
