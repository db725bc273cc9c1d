// Save: the new text goes to a temporary file beside the target, and only a
// completely written temporary file replaces the target, in one step. A full
// disk, a locked or read-only target or a directory in the way thus leave the
// old file byte for byte as it was.
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/FileSystem.h"
#include "textfiles/OsFileInfo.h"
#include "textfiles/TextFileReader.h"

namespace {
// errno of a failed call, never 0.
int FailureCode() { return errno ? errno : EIO; }

// 0 when an existing target may be rewritten (or there is none), else the
// error number. Renaming replaces even a read-only file on POSIX systems (and
// under Wine run as root), so the target is opened for writing once to ask,
// and a file marked read-only is refused whoever runs the program.
int CheckTargetWritable(const char* path) {
  errno = 0;
  if (!FileExists(path)) return 0;
  FILE* probe = OpenFile(path, "r+b");
  if (!probe) return FailureCode();
  bool readOnly = StreamIsReadOnly(probe);
  fclose(probe);
  return readOnly ? EACCES : 0;
}

// Writes all of text to a new file; 0 or the error number of the first
// failure. The stream's file time comes back in fileTime.
int WriteNewFile(const char* path, const char* text, int size, int& fileTime) {
  errno = 0;
  FILE* stream = OpenFile(path, "wb");
  if (!stream) return FailureCode();
  int error = 0;
  if (size > 0 && WriteToFile(text, size, stream) != static_cast<size_t>(size))
    error = FailureCode();
  if (!error && fflush(stream) != 0) error = FailureCode();
  if (!error) fileTime = StreamModificationTime(stream);
  if (CloseFile(stream) != 0 && !error) error = FailureCode();
  return error;
}
}  // namespace

int TextFileReader::Save(const char* fileName) {
  std::string temporary = std::string(fileName) + ".tmp";
  int fileTime = -1;
  int error = CheckTargetWritable(fileName);
  if (error) {
    SetErrorText("Can not save file %s: %s", fileName, ErrorText(error));
    return 2;
  }
  error = WriteNewFile(temporary.c_str(), m_Text, m_TextSize, fileTime);
  if (error) {
    SetErrorText("Can not save file %s: %s", fileName, ErrorText(error));
    DeleteFilePath(temporary.c_str());
    return 1;
  }
  if (!MoveFileReplacing(temporary.c_str(), fileName)) {
    SetErrorText("Can not save file %s: could not replace it", fileName);
    DeleteFilePath(temporary.c_str());
    return 2;
  }
  m_FileTime = fileTime;
  return 0;
}
