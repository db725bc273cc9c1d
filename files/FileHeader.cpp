#include "files/FileHeader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "files/Compress.h"
#include "platform/FileSystem.h"
#include "platform/Memory.h"

int CompressionInHeader(const unsigned char* bytes, int size) {
  if (size < kCompressedFileHeaderSize ||
      memcmp(bytes, kCompressedFileMagic, sizeof kCompressedFileMagic) != 0 ||
      bytes[4] != kCompressedFileVersion)
    return 0;
  return static_cast<signed char>(bytes[5]);
}

void FillCompressedHeader(unsigned char (&header)[kCompressedFileHeaderSize], int algorithm) {
  memcpy(header, kCompressedFileMagic, sizeof kCompressedFileMagic);
  header[4] = kCompressedFileVersion;
  header[5] = static_cast<unsigned char>(algorithm & 0xFF);
}

bool ReadCompressionOfFile(const char* path, int& algorithm) {
  algorithm = 0;
  FILE* stream = OpenFile(path, "rb");
  if (!stream) {
    int error = errno;
    if (!FileExists(path)) return true;
    errno = error ? error : EACCES;
    return false;
  }
  unsigned char header[kCompressedFileHeaderSize];
  bool complete = fread(header, 1, sizeof header, stream) == sizeof header;
  fclose(stream);
  if (complete) algorithm = CompressionInHeader(header, sizeof header);
  return true;
}

int BuildCompressedForm(int algorithm, const unsigned char* data, int size, CompressedBytes& form,
                        int& formSize) {
  CCompress compress;
  compress.m_Algorithm = algorithm;
  compress.m_UnitSize = kCompressedFileRecordSize;
  unsigned char* packedRaw = nullptr;
  int packedSize;
  try {
    packedSize = compress.Compress(&packedRaw, size, data);
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
  std::unique_ptr<unsigned char[]> packed(packedRaw);
  if (packedSize < 0 || compress.CodecFailed()) return compress.CodecOutOfMemory() ? ENOMEM : EINVAL;
  form.reset(static_cast<unsigned char*>(AllocateBytes(kCompressedFileHeaderSize + packedSize)));
  if (!form) return ENOMEM;
  formSize = kCompressedFileHeaderSize + packedSize;
  unsigned char header[kCompressedFileHeaderSize];
  FillCompressedHeader(header, algorithm);
  memcpy(form.get(), header, sizeof header);
  if (packedSize > 0) memcpy(form.get() + kCompressedFileHeaderSize, packed.get(), packedSize);
  return 0;
}
