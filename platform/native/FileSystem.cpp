// Native file layer: POSIX calls, with '\' mapped to '/' in every path.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <string>

#include "platform/FaultInjection.h"
#include "platform/native/NativePath.h"

namespace {
// The folder that holds path, for flushing a rename in it.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Puts a rename in folder on the disk. Best effort: the rename is done and
// cannot be taken back, and some file systems cannot flush a folder.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A write past the process's file-size limit (ulimit -f) would kill it with
// SIGXFSZ in the middle of a save; ignored, the write fails with EFBIG and the
// save reports it like any other refusal. Set before the first file a save
// writes.
void IgnoreFileSizeSignal() {
  static const bool ignored = signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)ignored;
}

// The stream over a descriptor just opened. When the stream cannot be made the
// descriptor is closed and a file created for it (unlinkPath) removed again;
// errno stays fdopen's.
FILE* StreamOver(int fd, const char* mode, const char* unlinkPath) {
  FILE* stream = fdopen(fd, mode);
  if (!stream) {
    int error = errno;
    close(fd);
    if (unlinkPath) unlink(unlinkPath);
    errno = error;
  }
  return stream;
}
}  // namespace

FILE* OpenFile(const char* path, const char* mode) {
  FILE* stream = fopen(NativePath(path).c_str(), mode);
  // The Windows C runtime refuses to open a directory as a file (EACCES);
  // glibc opens one for reading and fails only at the first read.
  struct stat info;
  if (stream && fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode)) {
    fclose(stream);
    errno = EACCES;
    return nullptr;
  }
  return stream;
}

FILE* CreateNewFile(const char* path, const char* modelPath, bool* identityKept) {
  IgnoreFileSizeSignal();
  struct stat model;
  if (int fault = TakeCreateFault()) {
    errno = fault;
    return nullptr;
  }
  bool hasModel = modelPath && stat(NativePath(modelPath).c_str(), &model) == 0;
  // A copy of a private file must never be readable by others, not even for
  // the moment before it takes the old file's mode: it starts with none.
  int fd = open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hasModel ? 0600 : 0666);
  if (fd < 0) return nullptr;
  bool kept = true;
  if (hasModel) {
    // The owner first: changing it clears the set-id bits that fchmod sets.
    // Only root may give a file away; anyone else's new file stays theirs.
    // The group alone is allowed for a group the caller belongs to.
    if (fchown(fd, model.st_uid, model.st_gid) != 0) {
      kept = false;
      int groupChanged = fchown(fd, static_cast<uid_t>(-1), model.st_gid);
      (void)groupChanged;
    }
    if (fchmod(fd, model.st_mode & 07777) != 0) kept = false;
  }
  if (identityKept) *identityKept = kept;
  return StreamOver(fd, "wb", NativePath(path).c_str());
}

FILE* OpenExistingForUpdate(const char* path) {
  IgnoreFileSizeSignal();
  if (int fault = TakeOpenForUpdateFault()) {
    errno = fault;
    return nullptr;
  }
  int fd = open(NativePath(path).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return StreamOver(fd, "r+b", nullptr);
}

int LockForWriting(FILE* stream) {
  if (flock(fileno(stream), LOCK_EX | LOCK_NB) == 0) return 0;
  if (errno == EWOULDBLOCK) return EBUSY;
  // Some network and user-space file systems keep no locks.
  return errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL ? 0 : errno;
}

void FlushFolderOf(const char* path) { SyncFolder(FolderOf(NativePath(path))); }

int FlushFileToDisk(FILE* stream) {
  if (fflush(stream) != 0) return errno;
  if (TakeDiskFlushFault()) return EIO;
  return fsync(fileno(stream)) == 0 ? 0 : errno;
}

int MoveFileOver(const char* from, const char* to) {
  if (int fault = TakeMoveFault()) return fault;
  std::string target = NativePath(to);
  // A target that is a mount point refuses the rename as busy, for as long as
  // it stays mounted: a lasting refusal, not a holder to wait for.
  if (rename(NativePath(from).c_str(), target.c_str()) != 0) return errno == EBUSY ? EXDEV : errno;
  SyncFolder(FolderOf(target));
  return 0;
}

int CheckReplaceable(const char* path) {
  std::string nativePath = NativePath(path);
  struct stat info;
  if (stat(nativePath.c_str(), &info) != 0) return 0;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if ((info.st_mode & S_IWUSR) == 0) return EACCES;
  // Renaming replaces a file the caller may not write as long as the folder
  // is writable; ask the file itself.
  return access(nativePath.c_str(), W_OK) == 0 ? 0 : errno;
}

bool DeleteFilePath(const char* path) { return unlink(NativePath(path).c_str()) == 0; }

bool FileExists(const char* path) {
  struct stat info;
  return stat(NativePath(path).c_str(), &info) == 0;
}

int SetFileLength(FILE* stream, long long length) {
  if (fflush(stream) != 0) return errno;
  if (TakeSetLengthFault()) return EIO;
  if (length < 0) return EINVAL;
  return ftruncate(fileno(stream), static_cast<off_t>(length)) == 0 ? 0 : errno;
}
