// CompressionIds.h - the algorithm ids of CCompress: the low six bits of a
// compressed buffer's first byte, and the algorithm byte of a compressed
// file's header.
#pragma once

enum CompressionAlgorithm : int {
  kStoredAlgorithm = 0,
  kRunLengthAlgorithm = 1,  // over records of CCompress::m_UnitSize bytes
  kLzmaNormalAlgorithm = 2,
  kLzmaFastAlgorithm = 3,
  kLzmaBestAlgorithm = 4,
  // 5 to 7: the LZMA coders of 2 to 4 behind the encryption header.
  kEncryptedLzmaNormalAlgorithm = 5,
  kEncryptedLzmaFastAlgorithm = 6,
  kEncryptedLzmaBestAlgorithm = 7,
  kEncryptionAlgorithm = 8,  // refused by both directions
};
