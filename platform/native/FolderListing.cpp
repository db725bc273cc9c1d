#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/native/NativePath.h"

namespace {
// name matches pattern, whose only wildcards are * and ? (as FindFirstFileW
// reads them; brackets and backslashes are plain characters).
bool Matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') {
    for (const char* rest = name;; ++rest) {
      if (Matches(pattern + 1, rest)) return true;
      if (*rest == '\0') return false;
    }
  }
  if (*name == '\0' || (*pattern != '?' && *pattern != *name)) return false;
  return Matches(pattern + 1, name + 1);
}
}  // namespace

std::vector<FolderFile> FilesInFolder(const char* folder, const char* pattern) {
  std::vector<FolderFile> files;
  std::string path = NativePath(folder);
  if (path.empty()) path = ".";
  DIR* listing = opendir(path.c_str());
  if (!listing) return files;
  while (dirent* entry = readdir(listing)) {
    if (!Matches(pattern, entry->d_name)) continue;
    struct stat info;
    if (fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    files.push_back({entry->d_name, static_cast<long long>(info.st_mtime)});
  }
  closedir(listing);
  return files;
}

bool DeleteOwnLeftover(const char* path, long long modifiedBefore) {
  struct stat info;
  std::string nativePath = NativePath(path);
  if (lstat(nativePath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
      info.st_uid != geteuid() || static_cast<long long>(info.st_mtime) >= modifiedBefore)
    return false;
  return unlink(nativePath.c_str()) == 0;
}
