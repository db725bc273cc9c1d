// Compress.h - CCompress, the self-describing compression buffer.
//
// Compress writes algorithm byte + 32-bit length + payload; Decompress reads
// the algorithm from the first byte, so it needs no outside knowledge.
// Algorithms: 0 stored, 1 run-length over records of m_UnitSize bytes,
// 2/3/4 LZMA normal/fast/best; 5 to 8 (encryption) are refused; their names
// are in files/CompressionIds.h. Every result is a new[] buffer that the
// caller frees with delete[]. Errors throw ErrorMsg under the name "CCompress";
// memory running out is an answer (CodecOutOfMemory), never a throw.
#pragma once

#include <cstdint>

#include "base/ErrorClass.h"

class CCompress : public ErrorClass {
 public:
  CCompress();
  ~CCompress();

  // Returns the length of *result; -1 (no message) for an unknown id, a
  // run-length record size outside 1 to 255, an input too long for a 32-bit
  // result or memory running out (CodecOutOfMemory); 0 after the refusal of
  // id 8.
  int Compress(unsigned char** result, int length, const unsigned char* input);
  // Returns the length of *result; 0 with *result null when nothing was
  // produced (a failed LZMA decode, memory running out, id 8), -1 for an
  // unknown id or an input shorter than the 5-byte header (both after their
  // error).
  int Decompress(int length, const unsigned char* input, unsigned char** result);

  // True when the LZMA coder failed in the last Compress (the result is then
  // the header alone) or Decompress (the result is then empty), or memory ran
  // out in either.
  bool CodecFailed() const { return m_CodecFailed; }
  // True when that failure was memory running out. Every allocation goes
  // through platform/Memory.h, so a test can refuse any of them.
  bool CodecOutOfMemory() const { return m_CodecOutOfMemory; }

  int m_UnitSize;         // record size of the run-length algorithm for Compress
  int m_DecodedUnitSize;  // record size read back by Decompress
  int m_Algorithm;        // algorithm id for Compress

 private:
  int CompressStored(unsigned char** result, int length, const unsigned char* input);
  int CompressRunLength(unsigned char** result, int length, const unsigned char* input);
  int CompressLzma(unsigned char** result, int length, const unsigned char* input);
  int DecompressStored(int declared, unsigned char** result);
  int DecompressRunLength(int declared, unsigned char** result);
  int DecompressLzma(unsigned char** result);

  // A fresh output buffer, m_WritePos 0; false (and OutOfMemory) when refused.
  bool AllocateBuffer(int size);
  bool OutOfMemory();  // notes memory running out in the codec; false
  // The checks report through Error and answer false when it returned
  // (m_ThrowOnError clear): nothing is then read or written out of bounds.
  bool WriteByte(unsigned char value);
  bool WriteBlock(const void* data, int size);
  bool CheckRoom(int size);      // "Write buffer full"
  unsigned char* TakeBuffer();   // hands m_Buffer to the caller
  bool CheckReadable(int size);  // "End of read buffer"

  unsigned char* m_Buffer;
  const unsigned char* m_Input;
  int m_WritePos;
  int m_ReadPos;
  int m_BufferSize;
  int m_InputSize;
  bool m_CodecFailed;
  bool m_CodecOutOfMemory;
};
