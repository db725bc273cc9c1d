#include "textfiles/SaveTemporaries.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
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

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The part of name between "<stem>." and suffix, when name has that form.
bool MiddleOf(const std::string& name, const std::string& stem, const std::string& suffix,
              std::string& middle) {
  if (name.size() <= stem.size() + 1 + suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
      name[stem.size()] != '.' || !EndsWith(name, suffix))
    return false;
  middle = name.substr(stem.size() + 1, name.size() - stem.size() - 1 - suffix.size());
  return true;
}

// text is "<digits>-<digits>".
bool IsStamp(const std::string& text) {
  size_t dash = text.find('-');
  return dash != std::string::npos && AllDigits(text, 0, dash) && AllDigits(text, dash + 1, text.size());
}

// name is "<stem>.<digits>-<digits>.tmp".
bool IsTemporaryOf(const std::string& name, const std::string& stem) {
  std::string middle;
  return MiddleOf(name, stem, ".tmp", middle) && IsStamp(middle);
}

std::string Hex8(unsigned value) {
  char text[9];
  snprintf(text, sizeof text, "%08x", value);
  return text;
}

std::string JournalText(const SaveJournal& journal) {
  return std::to_string(journal.oldSize) + "-" + Hex8(journal.oldSum) + "-" +
         std::to_string(journal.newSize) + "-" + Hex8(journal.newSum);
}

// A size of at most ten digits.
bool ReadSize(const std::string& text, int& size) {
  if (text.size() > 10 || !AllDigits(text, 0, text.size())) return false;
  long long value = std::atoll(text.c_str());
  if (value > 0x7FFFFFFF) return false;
  size = static_cast<int>(value);
  return true;
}

bool ReadSum(const std::string& text, unsigned& sum) {
  if (text.size() != 8) return false;
  for (char c : text)
    if (!isxdigit(static_cast<unsigned char>(c))) return false;
  sum = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 16));
  return true;
}

// middle is "<digits>-<digits>.<size>-<sum>-<size>-<sum>".
bool ReadJournal(const std::string& middle, SaveJournal& journal) {
  size_t dot = middle.find('.');
  if (dot == std::string::npos || !IsStamp(middle.substr(0, dot))) return false;
  std::vector<std::string> parts;
  size_t from = dot + 1;
  for (size_t dash; (dash = middle.find('-', from)) != std::string::npos; from = dash + 1)
    parts.push_back(middle.substr(from, dash - from));
  parts.push_back(middle.substr(from));
  return parts.size() == 4 && ReadSize(parts[0], journal.oldSize) && ReadSum(parts[1], journal.oldSum) &&
         ReadSize(parts[2], journal.newSize) && ReadSum(parts[3], journal.newSum);
}

// The folder of path without its separator, but the root keeps its own.
std::string FolderPart(const std::string& path) {
  size_t nameStart = NameStart(path);
  return nameStart > 1 ? path.substr(0, nameStart - 1) : path.substr(0, nameStart);
}

// "<folder><stem>.<process id>-", the start of every name beside target.
std::string NameStartBeside(const char* target) {
  const std::string path(target);
  size_t nameStart = NameStart(path);
  return path.substr(0, nameStart) + LeftoverStem(path.substr(nameStart)) + "." +
         std::to_string(SystemProcessId()) + "-";
}

FILE* CreateNewFileBeside(const char* target, const std::string& suffix, std::string& name,
                          bool* rightsKept = nullptr) {
  const std::string stem = NameStartBeside(target);
  for (int n = 1; n <= kTemporaryNameAttempts; ++n) {
    name = stem + std::to_string(SystemPerformanceCounter() + n) + suffix;
    errno = 0;
    if (FILE* stream = CreateNewFile(name.c_str(), target, rightsKept)) return stream;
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

unsigned TextChecksum(const char* bytes, long size) {
  static unsigned table[256];
  static const bool made = [] {
    for (unsigned n = 0; n < 256; ++n) {
      unsigned c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return true;
  }();
  (void)made;
  unsigned crc = 0xFFFFFFFFu;
  for (long i = 0; i < size; ++i)
    crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string LeftoverStem(const std::string& targetName) {
  if (targetName.size() + kLeftoverNameRoom <= kMaxFileNameLength) return targetName;
  size_t cut = kMaxFileNameLength - kLeftoverNameRoom - 1;
  // Never inside a UTF-8 sequence, which the long-path form and Linux names hold.
  while (cut > 0 && (static_cast<unsigned char>(targetName[cut]) & 0xC0) == 0x80) --cut;
  return targetName.substr(0, cut) + "~";
}

FILE* CreateTemporaryBeside(const char* target, std::string& name) {
  return CreateNewFileBeside(target, ".tmp", name);
}

FILE* CreateKeptCopyBeside(const char* target, const SaveJournal& journal, std::string& name,
                           bool& rightsKept) {
  return CreateNewFileBeside(target, "." + JournalText(journal) + ".old", name, &rightsKept);
}

FILE* CreateMixedTextBeside(const char* target, std::string& name) {
  return CreateNewFileBeside(target, ".mixed", name);
}

std::vector<KeptCopy> KeptCopiesOf(const char* target) {
  const std::string path(target);
  size_t nameStart = NameStart(path);
  const std::string prefix = path.substr(0, nameStart);
  const std::string stem = LeftoverStem(path.substr(nameStart));
  std::vector<KeptCopy> copies;
  // Wildcards in the stem itself only widen the look; the names are checked.
  for (const FolderFile& file : FilesInFolder(FolderPart(path).c_str(), (stem + ".*.old").c_str())) {
    std::string middle;
    KeptCopy copy;
    if (MiddleOf(file.name, stem, ".old", middle) && ReadJournal(middle, copy.journal)) {
      copy.path = prefix + file.name;
      copies.push_back(copy);
    }
  }
  return copies;
}

void RemoveStaleTemporaries(const char* target) {
  const std::string path(target);
  size_t nameStart = NameStart(path);
  const std::string prefix = path.substr(0, nameStart);
  const std::string stem = LeftoverStem(path.substr(nameStart));
  const long long now = static_cast<long long>(time(nullptr));
  const long long staleBefore = now - kStaleTemporarySeconds;
  for (const FolderFile& file : FilesInFolder(FolderPart(path).c_str())) {
    if (file.modifiedTime < staleBefore && IsTemporaryOf(file.name, stem))
      DeleteOwnLeftover((prefix + file.name).c_str(), staleBefore);
  }
}
