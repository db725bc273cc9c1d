// LzmaCoder.h - the LZMA driver of CCompress: the coder settings of the
// algorithm ids and the payload coding through the in-memory streams.
//
// Payload layout: the 5 coder property bytes, the uncompressed length as
// 4 bytes little-endian, then the LZMA stream with end marker. Results are
// new[] buffers owned by the caller; failures return null and report nothing.
// Every allocation, the SDK's included, goes through platform/Memory.h, so a
// test can refuse any of them; nothing is leaked when one is refused.
#pragma once

#include <cstdint>

struct LzmaSettings {
  int dictionaryBits;      // dictionary size = 2^dictionaryBits
  int literalContextBits;  // lc
  int literalPosBits;      // lp
  int posStateBits;        // pb
  int fastBytes;
  int matchFinder;  // 0 "BT2", 1 "BT3", 2 "BT4", 3 "HC4"
  int matchFinderCycles;
  int mode;  // 0 fast, 1 normal
  bool endMarker;
};

// The settings of ids 2, 3 and 4 (5, 6 and 7 use those of 2, 3 and 4);
// null for any other id.
const LzmaSettings* LzmaSettingsForAlgorithm(int algorithm);

enum class LzmaResult { Ok, OutOfMemory, Failed };

LzmaResult LzmaEncodePayload(const uint8_t* input, int length, const LzmaSettings& settings,
                             uint8_t** payload, int* payloadLength);

// Decodes exactly the length that the payload declares: Ok; Failed for a
// stream that is damaged, ends early or holds more than that; OutOfMemory when
// an allocation of the decoder, its streams or the output was refused.
LzmaResult LzmaDecodePayload(const uint8_t* payload, int payloadLength, uint8_t** output, int* outputLength);
