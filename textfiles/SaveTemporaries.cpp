#include "textfiles/SaveTemporaries.h"

#include <cctype>
#include <cerrno>
#include <ctime>

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/System.h"

namespace {
// Names tried before the save gives up on the folder.
const int kTemporaryNameAttempts = 100;

// Where the file's name starts in path: after the last separator.
size_t NameStart(const std::string& path) {
  size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? 0 : separator + 1;
}

bool AllDigits(const std::string& text, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i)
    if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// name is "<targetName>.<digits>-<digits>.tmp".
bool IsTemporaryOf(const std::string& name, const std::string& targetName) {
  const std::string suffix = ".tmp";
  size_t stem = targetName.size() + 1;
  if (name.size() <= stem + suffix.size() || name.compare(0, targetName.size(), targetName) != 0 ||
      name[targetName.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  size_t end = name.size() - suffix.size();
  size_t dash = name.find('-', stem);
  return dash != std::string::npos && dash < end && AllDigits(name, stem, dash) &&
         AllDigits(name, dash + 1, end);
}
}  // namespace

namespace {
FILE* CreateNewFileBeside(const char* target, const char* suffix, std::string& name) {
  const std::string stem = std::string(target) + "." + std::to_string(SystemProcessId()) + "-";
  for (int n = 1; n <= kTemporaryNameAttempts; ++n) {
    name = stem + std::to_string(SystemPerformanceCounter() + n) + suffix;
    errno = 0;
    if (FILE* stream = CreateNewFile(name.c_str(), target)) return stream;
    int error = errno;
    // Windows may refuse a name taken by a folder as access denied.
    if (error != EEXIST && !FileExists(name.c_str())) {
      errno = error;
      return nullptr;
    }
  }
  errno = EEXIST;
  return nullptr;
}
}  // namespace

FILE* CreateTemporaryBeside(const char* target, std::string& name) {
  return CreateNewFileBeside(target, ".tmp", name);
}

FILE* CreateKeptCopyBeside(const char* target, std::string& name) {
  return CreateNewFileBeside(target, ".old", name);
}

void RemoveStaleTemporaries(const char* target) {
  const std::string path(target);
  size_t nameStart = NameStart(path);
  const std::string prefix = path.substr(0, nameStart);
  const std::string targetName = path.substr(nameStart);
  // The folder without its separator, but the root keeps its own.
  const std::string folder = nameStart > 1 ? path.substr(0, nameStart - 1) : prefix;
  const long long now = static_cast<long long>(time(nullptr));
  const long long staleBefore = now - kStaleTemporarySeconds;
  for (const FolderFile& file : FilesInFolder(folder.c_str())) {
    if (file.modifiedTime < staleBefore && IsTemporaryOf(file.name, targetName))
      DeleteOwnLeftover((prefix + file.name).c_str(), staleBefore);
  }
}
