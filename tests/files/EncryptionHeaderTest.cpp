// The encryption header of LZMA buffers. Its refusal always throws in this
// system; with m_ThrowOnError cleared (as ErrorClass allows) the steps after
// the refusal run too, which shows the random field and the checksum check.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "FilesTestSupport.h"
#include "files/Compress.h"
#include "files/MersenneTwister.h"

namespace {
class NonThrowingCompress : public CCompress {
 public:
  NonThrowingCompress() { m_ThrowOnError = false; }
};

uint32_t Int32At(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
}  // namespace

TEST(EncryptionHeader, holds_the_next_random_value_and_reseeds_with_it) {
  Bytes input = MixedBytes(2000, 41);
  for (int algorithm : {5, 6, 7}) {
    MersenneTwister expected = EncryptionHeaderRandom();
    uint32_t random = expected.Next();

    NonThrowingCompress compress;
    compress.m_Algorithm = algorithm;
    unsigned char* result = nullptr;
    int length = compress.Compress(&result, static_cast<int>(input.size()), input.data());
    std::unique_ptr<unsigned char[]> owned(result);
    ASSERT_GT(length, 13);
    Bytes packed(result, result + length);
    EXPECT_STREQ(LastErrorText, "File encrpytion not supported!");
    EXPECT_EQ(packed[0], 66);
    EXPECT_EQ(Int32At(packed, 1), input.size());
    EXPECT_EQ(Int32At(packed, 5), random);
    EXPECT_EQ(Int32At(packed, 9), 0u) << "checksum";
    Bytes plain = CompressWith(algorithm - 3, input);
    EXPECT_EQ(Bytes(packed.begin() + 13, packed.end()), Bytes(plain.begin() + 5, plain.end()))
        << "the payload is not encrypted";
    EXPECT_EQ(EncryptionHeaderRandom().Next(), MersenneTwister(random).Next());
  }
}

TEST(EncryptionHeader, marked_buffer_reseeds_and_checks_the_checksum) {
  Bytes input = MixedBytes(3000, 42);
  Bytes plain = CompressWith(2, input);
  Bytes marked = {0x42, plain[1], plain[2], plain[3], plain[4], 0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0};
  marked.insert(marked.end(), plain.begin() + 5, plain.end());

  NonThrowingCompress compress;
  unsigned char* result = nullptr;
  int length = compress.Decompress(static_cast<int>(marked.size()), marked.data(), &result);
  std::unique_ptr<unsigned char[]> owned(result);
  EXPECT_STREQ(LastErrorText, "File encrpytion not supported!");
  ASSERT_EQ(length, static_cast<int>(input.size()));
  EXPECT_EQ(0, memcmp(result, input.data(), input.size()));
  EXPECT_EQ(EncryptionHeaderRandom().Next(), MersenneTwister(0x12345678u).Next());

  marked[12] = 1;
  length = compress.Decompress(static_cast<int>(marked.size()), marked.data(), &result);
  std::unique_ptr<unsigned char[]> second(result);
  EXPECT_STREQ(LastErrorText, "Checksum error!");
}

TEST(NonThrowingChecks, never_read_or_write_out_of_bounds) {
  // Under ASan these would report a read past the input or a write past the
  // output if a check let the operation go on.
  const Bytes inputs[] = {
      {1, 12, 0, 0, 0, 4, 0x0A, 0x0B, 0x0C, 0x0D, 200},
      {1, 4, 0, 0, 0, 4, 0x0A, 0x0B, 0x0C, 0x0D, 3, 1, 2, 3, 4},
      {1, 0, 0, 0, 0},
      {0x82, 0, 0, 0, 0, 1},
  };
  for (const Bytes& input : inputs) {
    NonThrowingCompress compress;
    unsigned char* result = nullptr;
    EXPECT_EQ(compress.Decompress(static_cast<int>(input.size()), input.data(), &result), 0);
    EXPECT_EQ(result, nullptr);
  }
}
