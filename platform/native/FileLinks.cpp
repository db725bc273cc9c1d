#include "platform/FileLinks.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/native/NativePath.h"

namespace {
// A symbolic link at path or at a folder on its way.
bool LinkOnTheWay(const std::string& nativePath) {
  struct stat info;
  bool linked = lstat(nativePath.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
  for (size_t slash = nativePath.find('/'); !linked && slash != std::string::npos;
       slash = nativePath.find('/', slash + 1)) {
    std::string folder = nativePath.substr(0, slash);
    linked = !folder.empty() && lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
  }
  return linked;
}
}  // namespace

std::string LinkedFilePath(const char* path, bool* mayBeLinked) {
  if (mayBeLinked) *mayBeLinked = false;
  std::string nativePath = NativePath(path);
  struct stat info;
  // Only a link on the way needs following; the plain name keeps messages and
  // relative paths as the caller gave them.
  bool linked = LinkOnTheWay(nativePath);
  if (!linked) return path;
  // A link that dangles or loops: there is no file to save through it.
  char* resolved = realpath(nativePath.c_str(), nullptr);
  if (!resolved) return lstat(nativePath.c_str(), &info) == 0 ? std::string() : std::string(path);
  std::string result(resolved);
  free(resolved);
  return result;
}

bool ReachedThroughLink(const char* path) {
  struct stat info;
  std::string nativePath = NativePath(path);
  return stat(nativePath.c_str(), &info) == 0 && LinkOnTheWay(nativePath);
}

int HardLinkCount(const char* path) {
  struct stat info;
  if (stat(NativePath(path).c_str(), &info) != 0) return 1;
  return info.st_nlink > 0 ? static_cast<int>(info.st_nlink) : 1;
}
