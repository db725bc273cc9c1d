#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/native/NativePath.h"

std::vector<FolderFile> FilesInFolder(const char* folder) {
  std::vector<FolderFile> files;
  std::string path = NativePath(folder);
  if (path.empty()) path = ".";
  DIR* listing = opendir(path.c_str());
  if (!listing) return files;
  while (dirent* entry = readdir(listing)) {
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
