// Save: the new text goes to a temporary file of its own beside the target,
// is flushed to the disk, and only then replaces the target, in one step. A
// full disk, a crash or a power cut, a locked or read-only target or a folder
// in the way thus leave either the old file or the new one, never a mix. A
// compressed target stays compressed, as File keeps a modified compressed file
// when it closes it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "files/Compress.h"
#include "files/FileHeader.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "textfiles/ByteOrderMarks.h"
#include "textfiles/LineIndex.h"
#include "textfiles/OsFileInfo.h"
#include "textfiles/TextFileReader.h"

namespace {
// errno of a failed call, never 0.
int FailureCode() { return errno ? errno : EIO; }

// The algorithm id of the compressed file at path (the header that File
// decompresses: magic, version 1, a non-zero algorithm byte), else 0.
int CompressionOfFile(const char* path) {
  FILE* stream = OpenFile(path, "rb");
  if (!stream) return 0;
  unsigned char header[kCompressedFileHeaderSize];
  bool complete = fread(header, 1, sizeof header, stream) == sizeof header;
  fclose(stream);
  if (!complete || memcmp(header, kCompressedFileMagic, sizeof kCompressedFileMagic) != 0 ||
      header[4] != kCompressedFileVersion)
    return 0;
  return static_cast<signed char>(header[5]);
}

// The compressed-file form of text, as File writes it: the header, then the
// CCompress buffer of the algorithm over 4-byte records. Null (formSize
// untouched) when the algorithm is refused or the coder fails. Ids that
// CCompress reports as errors (the encryption ids) throw ErrorMsg.
std::unique_ptr<unsigned char[]> CompressedForm(int algorithm, const char* text, int size,
                                                int& formSize) {
  CCompress compress;
  compress.m_Algorithm = algorithm;
  compress.m_UnitSize = 4;
  unsigned char* packedRaw = nullptr;
  int packedSize =
      compress.Compress(&packedRaw, size, reinterpret_cast<const unsigned char*>(text));
  std::unique_ptr<unsigned char[]> packed(packedRaw);
  if (packedSize < 0 || compress.CodecFailed()) return nullptr;
  formSize = kCompressedFileHeaderSize + packedSize;
  std::unique_ptr<unsigned char[]> form(new unsigned char[formSize]);
  memcpy(form.get(), kCompressedFileMagic, sizeof kCompressedFileMagic);
  form[4] = kCompressedFileVersion;
  form[5] = static_cast<unsigned char>(algorithm & 0xFF);
  if (packedSize > 0) memcpy(form.get() + kCompressedFileHeaderSize, packed.get(), packedSize);
  return form;
}

// A program that holds the target for a moment (a virus scanner, an indexer)
// is waited for: about a second in all.
const int kReplaceAttempts = 20;
const int kReplacePauseMilliseconds = 50;
// Temporary names tried before the save gives up on the folder.
const int kTemporaryNameAttempts = 100;

// Creates the first free "<target>.<process id>-<n>.tmp" exclusively, so that
// no existing file is ever overwritten; name holds it. The process id keeps the
// names of earlier runs (a save cut short by a crash leaves its file) out of
// the way. Null with errno on failure.
FILE* CreateTemporaryBeside(const char* target, std::string& name) {
  const std::string stem = std::string(target) + "." + std::to_string(SystemProcessId()) + "-";
  for (int n = 1; n <= kTemporaryNameAttempts; ++n) {
    name = stem + std::to_string(n) + ".tmp";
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

// Writes all of text to a new temporary file beside target and flushes it to
// the disk; 0 or the error number of the first failure, with the file then
// removed. Its name comes back in temporary, the stream's file time in fileTime.
int WriteTemporaryFile(const char* target, const char* text, int size, std::string& temporary,
                       int& fileTime) {
  FILE* stream = CreateTemporaryBeside(target, temporary);
  if (!stream) return FailureCode();
  errno = 0;
  int error = 0;
  if (size > 0 && WriteToFile(text, size, stream) != static_cast<size_t>(size))
    error = FailureCode();
  if (!error) error = FlushFileToDisk(stream);
  if (!error) fileTime = StreamModificationTime(stream);
  if (CloseFile(stream) != 0 && !error) error = FailureCode();
  if (error) DeleteFilePath(temporary.c_str());
  return error;
}

// MoveFileOver, tried again while another program holds the target.
int MoveWithRetries(const char* from, const char* to) {
  int error = MoveFileOver(from, to);
  for (int attempt = 1; error == EBUSY && attempt < kReplaceAttempts; ++attempt) {
    SystemSleepMilliseconds(kReplacePauseMilliseconds);
    error = MoveFileOver(from, to);
  }
  return error;
}
}  // namespace

int TextFileReader::Save(const char* fileName) {
  int result = WriteFileInPlaceOf(fileName);
  if (result != 0) Warning("%s", m_ErrorText);
  return result;
}

int TextFileReader::WriteFileInPlaceOf(const char* fileName) {
  if (RefuseUtf16Text(m_Text, m_TextSize, fileName, m_ErrorText, sizeof m_ErrorText)) return 2;
  // A file that its own reader would refuse is worse than the old one: the
  // next start could not load it, nor could the game.
  if (int limit = CheckLineLimits(reinterpret_cast<const unsigned char*>(m_Text), m_TextSize)) {
    if (limit == 3)
      SetErrorText("Can not save file %s: it would have more than %i lines", fileName, kMaxLineCount);
    else
      SetErrorText("Can not save file %s: a line followed by a line break would be longer than %i bytes",
                   fileName, kMaxLineLength);
    return 1;
  }
  int error = CheckReplaceable(fileName);
  if (error) {
    SetErrorText("Can not save file %s: %s", fileName, ErrorText(error));
    return 2;
  }
  const char* contents = m_Text;
  int contentsSize = m_TextSize;
  std::unique_ptr<unsigned char[]> compressed;
  int algorithm = CompressionOfFile(fileName);
  if (algorithm != 0) {
    try {
      compressed = CompressedForm(algorithm, m_Text, m_TextSize, contentsSize);
    } catch (const ErrorMsg& refused) {
      SetErrorText("Can not save file %s: %s", fileName, refused.message);
      return 1;
    }
    if (compressed)
      contents = reinterpret_cast<const char*>(compressed.get());
    else
      Warning("Compression failed, written uncompressed: file:'%s'", fileName);
  }
  std::string temporary;
  int fileTime = -1;
  error = WriteTemporaryFile(fileName, contents, contentsSize, temporary, fileTime);
  if (error) {
    SetErrorText("Can not save file %s: %s", fileName, ErrorText(error));
    return 1;
  }
  error = MoveWithRetries(temporary.c_str(), fileName);
  if (error) {
    SetErrorText("Can not save file %s: could not replace it (%s)", fileName,
                 error == EBUSY ? "another program holds it" : ErrorText(error));
    DeleteFilePath(temporary.c_str());
    return 2;
  }
  m_FileTime = fileTime;
  return 0;
}
