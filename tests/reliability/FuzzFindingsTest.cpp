// Inputs found by fuzzing that once made a reader reserve memory the damaged data only claimed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/Compress.h"

namespace {

std::vector<unsigned char> Packed(const std::string& text) {
  CCompress codec;
  codec.m_Algorithm = 2;
  unsigned char* raw = nullptr;
  int length = codec.Compress(&raw, static_cast<int>(text.size()),
                              reinterpret_cast<const unsigned char*>(text.data()));
  std::vector<unsigned char> packed(raw, raw + length);
  delete[] raw;
  return packed;
}

void PutField(std::vector<unsigned char>& buffer, size_t at, unsigned value) {
  for (int i = 0; i < 4; ++i) buffer[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Layout of an LZMA buffer: algorithm byte, length (4), lc/lp/pb (1), dictionary size (4),
// decoded length (4), stream.
const size_t kDictionaryField = 6;
const size_t kDecodedLengthField = 10;

}  // namespace

// The dictionary size field once went straight to the decoder's allocation: 4 GiB for a
// 100-byte buffer. No stream looks back further than its own output.
TEST(FuzzFindings, LzmaBufferClaimingAHugeDictionaryStillDecodes) {
  const std::string text = "resX=1024\r\nresY=768\r\nresX=1024\r\nresY=768\r\n";
  for (unsigned dictionary : {0xFFFFFFFFu, 0xFBFBFBFBu, 0x80000000u}) {
    SCOPED_TRACE(dictionary);
    std::vector<unsigned char> packed = Packed(text);
    PutField(packed, kDictionaryField, dictionary);
    CCompress codec;
    unsigned char* raw = nullptr;
    int length = codec.Decompress(static_cast<int>(packed.size()), packed.data(), &raw);
    std::unique_ptr<unsigned char[]> result(raw);
    ASSERT_EQ(length, static_cast<int>(text.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(result.get()), length), text);
    EXPECT_FALSE(codec.CodecFailed());
  }
}

// A decoded length above 2 GiB cannot be an int-sized result: refused as a damaged stream.
TEST(FuzzFindings, LzmaBufferClaimingMoreThan2GiBIsDamaged) {
  std::vector<unsigned char> packed = Packed("abc");
  PutField(packed, kDecodedLengthField, 0xFBFBFBFBu);
  PutField(packed, kDictionaryField, 0xFBFBFBFBu);
  CCompress codec;
  unsigned char* raw = nullptr;
  EXPECT_EQ(codec.Decompress(static_cast<int>(packed.size()), packed.data(), &raw), 0);
  EXPECT_EQ(raw, nullptr);
  EXPECT_TRUE(codec.CodecFailed());
}
