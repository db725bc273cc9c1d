// The compressed-file half of File: header check and decompression on Open,
// recompression on Close.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "files/Compress.h"
#include "files/File.h"
#include "files/FileHeader.h"
#include "platform/Memory.h"

namespace {
// CCompress hands out new[] buffers; File keeps its data on the C heap.
unsigned char* CopyToCHeap(const unsigned char* data, int length) {
  unsigned char* copy = static_cast<unsigned char*>(AllocateBytes(length > 0 ? length : 1));
  if (copy && length > 0) memcpy(copy, data, length);
  return copy;
}
}  // namespace

void File::ReturnToStart() {
  if (!m_Virtual) SeekOrFail(0, SEEK_SET);
  m_Position = 0;
}

void File::CheckCompressedHeader() {
  // A file shorter than the header is plain even when it starts with the magic.
  if (m_Size < kCompressedFileHeaderSize) return;
  unsigned char header[kCompressedFileHeaderSize];
  int algorithm = Read(kCompressedFileHeaderSize, header) ? CompressionInHeader(header, sizeof header) : 0;
  if (algorithm != 0) {
    m_Compression = algorithm;
    ReadCompressed();
  }
  ReturnToStart();
}

void File::ReadCompressed() {
  if (!m_Virtual) {
    m_Virtual = 1;
    if (!LoadVirtualFile(AllocateBytes)) {
      NoMemoryForCompressedData();
      return;
    }
  }
  CCompress compress;
  compress.m_Algorithm = m_Compression;
  compress.m_UnitSize = kCompressedFileRecordSize;
  unsigned char* decoded = nullptr;
  int length = compress.Decompress(m_Size - m_Position, m_Data + m_Position, &decoded);
  std::unique_ptr<unsigned char[]> owned(decoded);
  if (length < 0) length = 0;
  free(m_Data);
  m_Data = owned ? CopyToCHeap(owned.get(), length) : nullptr;
  m_Size = m_Capacity = m_Position = 0;
  if (compress.CodecOutOfMemory() || (owned && !m_Data)) {
    NoMemoryForCompressedData();
    return;
  }
  m_Size = m_Capacity = length;
  m_CompressedDataDamaged = compress.CodecFailed();
  if (m_CompressedDataDamaged)
    Warning("Damaged compressed data, read as empty: file:'%s'", m_FileName.GetText());
}

void File::NoMemoryForCompressedData() {
  free(m_Data);
  m_Data = nullptr;
  m_Size = m_Capacity = m_Position = 0;
  m_CompressedDataOutOfMemory = true;
  Warning("Out of memory for compressed data, read as empty: file:'%s'", m_FileName.GetText());
}

void File::WriteCompressed() {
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
  CompressedBytes form;
  int formSize = 0;
  // A refused algorithm, a failed coder or memory running out must not
  // replace the contents by an empty stream: the file is then written back
  // uncompressed.
  if (BuildCompressedForm(m_Compression, source, sourceLength, form, formSize) != 0) {
    Warning(kCompressionFailedWarning, m_FileName.GetText());
    return;
  }
  DeleteData(formSize - kCompressedFileHeaderSize);
  SetPosition(0);
  Write(formSize, form.get());
}
