// The compressed-file half of File: header check and decompression on Open,
// recompression on Close.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "files/Compress.h"
#include "files/File.h"
#include "files/FileHeader.h"

namespace {
// CCompress hands out new[] buffers; File keeps its data on the C heap.
unsigned char* CopyToCHeap(const unsigned char* data, int length) {
  unsigned char* copy = static_cast<unsigned char*>(malloc(length > 0 ? length : 1));
  if (copy && length > 0) memcpy(copy, data, length);
  return copy;
}
}  // namespace

void File::ReturnToStart() {
  if (!m_Virtual) SeekOrFail(0, SEEK_SET);
  m_Position = 0;
}

void File::CheckCompressedHeader() {
  // The header is six bytes; a shorter file is plain even when it starts
  // with the magic.
  if (m_Size < kCompressedFileHeaderSize) return;
  unsigned char magic[4];
  if (!Read(4, magic) || memcmp(magic, kCompressedFileMagic, 4) != 0) {
    ReturnToStart();
    return;
  }
  unsigned char version = 0;
  if (!Read(1, &version) || version != kCompressedFileVersion) {
    ReturnToStart();
    return;
  }
  unsigned char algorithm = 0;
  if (Read(1, &algorithm) && algorithm != 0) {
    m_Compression = static_cast<signed char>(algorithm);
    ReadCompressed();
  }
  ReturnToStart();
}

void File::ReadCompressed() {
  if (!m_Virtual) {
    m_Virtual = 1;
    LoadVirtualFile();
  }
  CCompress compress;
  compress.m_Algorithm = m_Compression;
  compress.m_UnitSize = 4;
  unsigned char* decoded = nullptr;
  int length = compress.Decompress(m_Size - m_Position, m_Data + m_Position, &decoded);
  std::unique_ptr<unsigned char[]> owned(decoded);
  if (length < 0) length = 0;
  free(m_Data);
  m_Data = owned ? CopyToCHeap(owned.get(), length) : nullptr;
  if (owned && !m_Data) length = 0;
  m_Size = m_Capacity = length;
  m_Position = 0;
  if (compress.CodecFailed())
    Warning("Damaged compressed data, read as empty: file:'%s'", m_FileName.GetText());
}

void File::WriteCompressed() {
  CCompress compress;
  compress.m_Algorithm = m_Compression;
  compress.m_UnitSize = 4;
  std::unique_ptr<unsigned char[]> temporary;
  const unsigned char* source = m_Data;
  int sourceLength = m_Size;
  if (!m_Virtual) {
    sourceLength = GetSize();
    temporary.reset(new unsigned char[sourceLength > 0 ? sourceLength : 1]);
    SetPosition(0);
    Read(sourceLength, temporary.get());
    source = temporary.get();
  }
  unsigned char* packedRaw = nullptr;
  int packedLength = compress.Compress(&packedRaw, sourceLength, source);
  std::unique_ptr<unsigned char[]> packed(packedRaw);
  // A refused algorithm or a failed coder must not replace the contents by
  // an empty stream: the file is then written back uncompressed.
  if (packedLength < 0 || compress.CodecFailed()) {
    Warning("Compression failed, written uncompressed: file:'%s'", m_FileName.GetText());
    return;
  }
  DeleteData(packedLength);
  SetPosition(0);
  const unsigned char header[kCompressedFileHeaderSize] = {
      kCompressedFileMagic[0], kCompressedFileMagic[1], kCompressedFileMagic[2], kCompressedFileMagic[3],
      kCompressedFileVersion, static_cast<unsigned char>(m_Compression & 0xFF)};
  Write(kCompressedFileHeaderSize, header);
  Write(packedLength, packed.get());
}
