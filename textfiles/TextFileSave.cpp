// Save: the new text goes to a temporary file beside the target, and only a
// completely written temporary file replaces the target, in one step. A full
// disk, a locked or read-only target or a directory in the way thus leave the
// old file byte for byte as it was. A compressed target stays compressed, as
// File keeps a modified compressed file when it closes it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "files/Compress.h"
#include "files/FileHeader.h"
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
  error = WriteNewFile(temporary.c_str(), contents, contentsSize, fileTime);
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
