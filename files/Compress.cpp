#include "files/Compress.h"

#include <cstring>
#include <memory>

#include "files/CompressionIds.h"
#include "files/LzmaCoder.h"
#include "files/MersenneTwister.h"
#include "platform/Memory.h"

namespace {
const int kHeaderSize = 5;                             // algorithm byte + 32-bit length
const int kEncryptedHeaderSize = 13;                   // + random value + checksum
const unsigned char kLzmaByte = kLzmaNormalAlgorithm;  // the first byte of every strength
const unsigned char kEncryptionMark = 64;
const char kEncryptionRefused[] = "File encrpytion not supported!";

void PutInt32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint32_t GetInt32(const unsigned char* at) {
  return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

// The marker record of the run-length algorithm: byte i is i + 10.
struct RunLengthMarker {
  unsigned char bytes[255];
  RunLengthMarker() {
    for (int i = 0; i < 255; ++i) bytes[i] = static_cast<unsigned char>(i + 10);
  }
};

// Byte-equal records. The 4-byte records that File writes compare as one
// word instead of through a memcmp call per record.
inline bool SameRecord(const unsigned char* a, const unsigned char* b, int size) {
  if (size == 4) {
    uint32_t x, y;
    memcpy(&x, a, 4);
    memcpy(&y, b, 4);
    return x == y;
  }
  return memcmp(a, b, size) == 0;
}

// Four 4-byte records, compared with one word without a branch per record.
struct FourRecords {
  uint32_t records[4];
  explicit FourRecords(const unsigned char* at) { memcpy(records, at, 16); }
  bool AnyEquals(uint32_t word) const {
    return (records[0] == word) | (records[1] == word) | (records[2] == word) | (records[3] == word);
  }
  bool AllEqual(uint32_t word) const {
    return (records[0] == word) & (records[1] == word) & (records[2] == word) & (records[3] == word);
  }
};

// Offset of the first record in [from, end) equal to the marker, stepping a
// record at a time from `from`; the offset where fewer than `size` bytes are
// left when there is none. Works on locals only: a store to a member inside the
// loop would be reloaded after every byte read, as bytes may alias anything.
int FindMarkerRecord(const unsigned char* input, int from, int end, const unsigned char* marker, int size) {
  int at = from;
  if (size == 4) {
    uint32_t word;
    memcpy(&word, marker, 4);
    // Four records per step, tested together, before the one that matched is looked for.
    while (end - at >= 16 && !FourRecords(input + at).AnyEquals(word)) at += 16;
  }
  while (end - at >= size && !SameRecord(input + at, marker, size)) at += size;
  return at;
}

// How many records from `first` on, at most `available`, equal the first one
// (itself included, so at least 1). 4-byte records go four per step, which
// keeps the loop from costing a branch per record.
int CountEqualRecords(const unsigned char* first, int available, int size) {
  int count = 1;
  if (size == 4) {
    uint32_t word;
    memcpy(&word, first, 4);
    while (available - count >= 4 && FourRecords(first + 4 * static_cast<long long>(count)).AllEqual(word))
      count += 4;
  }
  while (count < available && SameRecord(first, first + static_cast<long long>(count) * size, size)) ++count;
  return count;
}

// count copies of a record, back to back.
void FillRecords(unsigned char* to, const unsigned char* record, int size, int count) {
  if (size == 4) {
    uint32_t word;
    memcpy(&word, record, 4);
    for (int i = 0; i < count; ++i) memcpy(to + 4 * i, &word, 4);
    return;
  }
  for (int i = 0; i < count; ++i) memcpy(to + static_cast<long long>(i) * size, record, size);
}
}  // namespace

CCompress::CCompress()
    : m_UnitSize(4),
      m_DecodedUnitSize(0),
      m_Algorithm(kRunLengthAlgorithm),
      m_Buffer(nullptr),
      m_Input(nullptr),
      m_WritePos(0),
      m_ReadPos(0),
      m_BufferSize(0),
      m_InputSize(0),
      m_CodecFailed(false),
      m_CodecOutOfMemory(false) {
  SetName("CCompress");
}

CCompress::~CCompress() { delete[] m_Buffer; }

bool CCompress::AllocateBuffer(int size) {
  delete[] m_Buffer;
  m_BufferSize = 0;
  m_WritePos = 0;
  m_Buffer = NewArray<unsigned char>(size > 0 ? size : 1);
  if (!m_Buffer) return OutOfMemory();
  m_BufferSize = size;
  return true;
}

bool CCompress::OutOfMemory() {
  m_CodecFailed = m_CodecOutOfMemory = true;
  return false;
}

bool CCompress::CheckRoom(int size) {
  if (static_cast<long long>(m_WritePos) + size <= m_BufferSize) return true;
  Error("Write buffer full");
  return false;
}

bool CCompress::WriteByte(unsigned char value) {
  if (!CheckRoom(1)) return false;
  m_Buffer[m_WritePos++] = value;
  return true;
}

bool CCompress::WriteBlock(const void* data, int size) {
  if (!CheckRoom(size)) return false;
  if (size > 0) memcpy(m_Buffer + m_WritePos, data, size);
  m_WritePos += size;
  return true;
}

unsigned char* CCompress::TakeBuffer() {
  unsigned char* buffer = m_Buffer;
  m_Buffer = nullptr;
  m_BufferSize = 0;
  return buffer;
}

bool CCompress::CheckReadable(int size) {
  if (static_cast<long long>(m_ReadPos) + size <= m_InputSize) return true;
  Error("End of read buffer");
  return false;
}

int CCompress::Compress(unsigned char** result, int length, const unsigned char* input) {
  *result = nullptr;
  m_CodecFailed = m_CodecOutOfMemory = false;
  if (length < 0) return -1;
  switch (m_Algorithm) {
    case kStoredAlgorithm:
      return CompressStored(result, length, input);
    case kRunLengthAlgorithm:
      return CompressRunLength(result, length, input);
    case kLzmaNormalAlgorithm:
    case kLzmaFastAlgorithm:
    case kLzmaBestAlgorithm:
    case kEncryptedLzmaNormalAlgorithm:
    case kEncryptedLzmaFastAlgorithm:
    case kEncryptedLzmaBestAlgorithm:
      return CompressLzma(result, length, input);
    case kEncryptionAlgorithm:
      Error(kEncryptionRefused);
      return 0;
    default:
      return -1;
  }
}

int CCompress::CompressStored(unsigned char** result, int length, const unsigned char* input) {
  if (length > 0x7FFFFFFF - kHeaderSize) return -1;
  if (!AllocateBuffer(length + kHeaderSize)) return -1;
  unsigned char header[kHeaderSize] = {0};
  PutInt32(header + 1, static_cast<uint32_t>(length));
  WriteBlock(header, kHeaderSize);
  WriteBlock(input, length);
  *result = TakeBuffer();
  return length + kHeaderSize;
}

int CCompress::CompressRunLength(unsigned char** result, int length, const unsigned char* input) {
  const int unit = m_UnitSize;
  // The record size is stored in one byte and divides the input.
  if (unit < 1 || unit > 255) return -1;
  const int records = length / unit;
  long long worstCase =
      (static_cast<long long>(unit) * records * 3 + 1) / 2 + static_cast<long long>(unit) * (records + 1) + 6;
  if (worstCase > 0x7FFFFFFF) return -1;
  if (!AllocateBuffer(static_cast<int>(worstCase))) return -1;

  const RunLengthMarker marker;
  unsigned char header[kHeaderSize + 1] = {1};
  PutInt32(header + 1, static_cast<uint32_t>(length));
  header[kHeaderSize] = static_cast<unsigned char>(unit);
  WriteBlock(header, sizeof header);

  int record = 0;
  while (record < records) {
    // Literal records go out as one block: every record up to the first that
    // is the marker or starts a run of three equal records.
    const int first = record;
    for (; record < records; ++record) {
      const unsigned char* current = input + static_cast<long long>(record) * unit;
      if (SameRecord(current, marker.bytes, unit)) break;
      if (record + 2 < records && SameRecord(current, current + unit, unit) &&
          SameRecord(current, current + 2 * unit, unit))
        break;
    }
    if (record > first) WriteBlock(input + static_cast<long long>(first) * unit, (record - first) * unit);
    if (record == records) break;

    const unsigned char* current = input + static_cast<long long>(record) * unit;
    const int run = CountEqualRecords(current, records - record, unit);
    for (int left = run; left > 0; left -= 255) {
      WriteBlock(marker.bytes, unit);
      WriteByte(static_cast<unsigned char>(left >= 255 ? 255 : left));
      WriteBlock(current, unit);
    }
    record += run;
  }
  int tail = length - records * unit;
  WriteBlock(input + static_cast<long long>(records) * unit, tail);
  if (static_cast<long long>(records) * unit + tail != length) Error("Invalid number of bytes written");

  unsigned char* exact = NewArray<unsigned char>(m_WritePos);
  if (!exact) {
    OutOfMemory();
    return -1;
  }
  memcpy(exact, m_Buffer, m_WritePos);
  delete[] m_Buffer;
  m_Buffer = nullptr;
  m_BufferSize = 0;
  *result = exact;
  return m_WritePos;
}

int CCompress::CompressLzma(unsigned char** result, int length, const unsigned char* input) {
  const bool encrypted = m_Algorithm >= kEncryptedLzmaNormalAlgorithm;
  const int headerSize = encrypted ? kEncryptedHeaderSize : kHeaderSize;
  uint8_t* payloadRaw = nullptr;
  int payloadLength = 0;
  LzmaResult encoded =
      LzmaEncodePayload(input, length, *LzmaSettingsForAlgorithm(m_Algorithm), &payloadRaw, &payloadLength);
  m_CodecFailed = encoded != LzmaResult::Ok;
  m_CodecOutOfMemory = encoded == LzmaResult::OutOfMemory;
  std::unique_ptr<uint8_t[]> payload(payloadRaw);

  std::unique_ptr<unsigned char[]> buffer(NewArray<unsigned char>(headerSize + payloadLength));
  if (!buffer) {
    OutOfMemory();
    return -1;
  }
  buffer[0] = static_cast<unsigned char>(kLzmaByte + (encrypted ? kEncryptionMark : 0));
  PutInt32(buffer.get() + 1, static_cast<uint32_t>(length));
  if (payloadLength > 0) memcpy(buffer.get() + headerSize, payload.get(), payloadLength);
  if (encrypted) {
    uint32_t random = EncryptionHeaderRandom().Next();
    PutInt32(buffer.get() + 5, random);
    EncryptionHeaderRandom().Seed(random);
    Error(kEncryptionRefused);
    PutInt32(buffer.get() + 9, 0);
  }
  *result = buffer.release();
  return headerSize + payloadLength;
}

int CCompress::Decompress(int length, const unsigned char* input, unsigned char** result) {
  *result = nullptr;
  m_CodecFailed = m_CodecOutOfMemory = false;
  // The common header must be there before anything of it is read.
  if (length < kHeaderSize) {
    Error("Invalid input buffer");
    return -1;
  }
  m_Input = input;
  m_InputSize = length;
  m_ReadPos = kHeaderSize;
  const unsigned char first = input[0];
  const int declared = static_cast<int>(GetInt32(input + 1));
  switch (first & 0x3F) {
    case kStoredAlgorithm:
      return DecompressStored(declared, result);
    case kRunLengthAlgorithm:
      return DecompressRunLength(declared, result);
    case kLzmaNormalAlgorithm:
    case kLzmaFastAlgorithm:
    case kLzmaBestAlgorithm:
      return DecompressLzma(result);
    case kEncryptionAlgorithm:
      Error(kEncryptionRefused);
      return 0;
    default:
      Error("Unknown compression algorithm: %i", static_cast<int>(static_cast<signed char>(first)));
      return -1;
  }
}

int CCompress::DecompressStored(int declared, unsigned char** result) {
  // Refused before allocating: a stored buffer holds its bytes after the header.
  if (declared < 0 || declared > m_InputSize - m_ReadPos) {
    Error("Buffer end validation failed");
    return 0;
  }
  if (!AllocateBuffer(declared)) return 0;
  WriteBlock(m_Input + m_ReadPos, declared);
  m_ReadPos += declared;
  *result = TakeBuffer();
  return declared;
}

int CCompress::DecompressRunLength(int declared, unsigned char** result) {
  if (!CheckReadable(1)) return 0;
  const int unit = m_Input[m_ReadPos++];
  m_DecodedUnitSize = unit;
  // A group of 2R+1 bytes yields at most 255 records, so no valid buffer
  // declares more than 128 bytes per input byte; refusing early keeps a
  // damaged length from allocating gigabytes.
  if (declared < 0 || static_cast<long long>(declared) > static_cast<long long>(m_InputSize) * 128) {
    Error("Buffer end validation failed");
    return 0;
  }
  if (!AllocateBuffer(declared)) return 0;
  const RunLengthMarker marker;
  while (m_InputSize - m_ReadPos >= unit && m_ReadPos < m_InputSize) {
    // Literal records up to the next marker are copied as one block.
    const int first = m_ReadPos;
    m_ReadPos = FindMarkerRecord(m_Input, first, m_InputSize, marker.bytes, unit);
    if (m_ReadPos > first && !WriteBlock(m_Input + first, m_ReadPos - first)) return 0;
    if (m_InputSize - m_ReadPos < unit) break;

    m_ReadPos += unit;
    if (!CheckReadable(1)) return 0;
    int count = m_Input[m_ReadPos++];
    if (!CheckReadable(unit)) return 0;
    const unsigned char* repeated = m_Input + m_ReadPos;
    m_ReadPos += unit;
    if (!CheckRoom(count * unit)) return 0;
    FillRecords(m_Buffer + m_WritePos, repeated, unit, count);
    m_WritePos += count * unit;
  }
  if (!WriteBlock(m_Input + m_ReadPos, m_InputSize - m_ReadPos)) return 0;
  m_ReadPos = m_InputSize;
  if (m_WritePos != declared) {
    Error("Buffer end validation failed");
    return 0;
  }
  *result = TakeBuffer();
  return declared;
}

int CCompress::DecompressLzma(unsigned char** result) {
  const unsigned char mark = m_Input[0] >> 6;
  if (mark != 0) {
    if (!CheckReadable(kEncryptedHeaderSize - kHeaderSize)) return 0;
    m_ReadPos = kEncryptedHeaderSize;
  }
  if (mark == 1) {
    EncryptionHeaderRandom().Seed(GetInt32(m_Input + 5));
    Error(kEncryptionRefused);
    if (GetInt32(m_Input + 9) != 0) Error("Checksum error!");
  }
  uint8_t* decoded = nullptr;
  int decodedLength = 0;
  LzmaResult decodedResult =
      LzmaDecodePayload(m_Input + m_ReadPos, m_InputSize - m_ReadPos, &decoded, &decodedLength);
  if (decodedResult != LzmaResult::Ok) {
    m_CodecFailed = true;
    m_CodecOutOfMemory = decodedResult == LzmaResult::OutOfMemory;
    return 0;
  }
  if (decodedLength == 0) {
    delete[] decoded;
    decoded = nullptr;
  }
  *result = decoded;
  return decodedLength;
}
