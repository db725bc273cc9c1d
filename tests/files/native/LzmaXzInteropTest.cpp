// Our LZMA payloads against a codec we did not write: xz in its .lzma
// format (5 property bytes, 8-byte length, stream), both directions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../FilesTestSupport.h"
#include "files/Compress.h"

namespace {
bool HaveXz() { return system("xz --version >/dev/null 2>&1") == 0; }

void PutLength(Bytes& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// xz options that match the coder settings of ids 2, 3 and 4.
const char* XzOptions(int algorithm) {
  switch (algorithm) {
    case 2: return "dict=8MiB,lc=3,lp=0,pb=2,mode=fast,nice=32,mf=hc4,depth=32";
    case 3: return "dict=64KiB,lc=3,lp=0,pb=2,mode=fast,nice=5,mf=hc4,depth=18";
    default: return "dict=8MiB,lc=3,lp=0,pb=2,mode=normal,nice=128,mf=bt4,depth=80";
  }
}
}  // namespace

TEST(LzmaXzInterop, xz_decodes_our_payloads) {
  if (!HaveXz()) GTEST_SKIP() << "xz is not installed";
  Bytes input = MixedBytes(300000, 31);
  // With the length unknown (all bits set) xz needs the stream's end marker,
  // which every id of the coder table writes.
  const uint64_t kUnknownLength = ~0ull;
  for (int algorithm : {2, 3, 4}) {
    Bytes packed = CompressWith(algorithm, input);
    ASSERT_GT(packed.size(), 14u);
    for (uint64_t length : {static_cast<uint64_t>(input.size()), kUnknownLength}) {
      // Our payload: 5 property bytes, 4-byte length, stream.
      Bytes lzma(packed.begin() + 5, packed.begin() + 10);
      PutLength(lzma, length, 8);
      lzma.insert(lzma.end(), packed.begin() + 14, packed.end());
      WriteBytes("ours.lzma", lzma);
      ASSERT_EQ(system("xz --format=lzma -d -c ours.lzma > ours.out"), 0)
          << algorithm << (length == kUnknownLength ? " without length" : "");
      EXPECT_EQ(ReadBytes("ours.out"), input) << algorithm;
    }
  }
  remove("ours.lzma");
  remove("ours.out");
}

TEST(LzmaXzInterop, we_decode_what_xz_writes) {
  if (!HaveXz()) GTEST_SKIP() << "xz is not installed";
  for (const Bytes& input : {Bytes(), MixedBytes(300000, 32), RandomBytes(70000, 33)}) {
    WriteBytes("theirs.in", input);
    for (int algorithm : {2, 3, 4}) {
      std::string command = std::string("xz --format=lzma --lzma1=") + XzOptions(algorithm) +
                            " -c theirs.in > theirs.lzma";
      ASSERT_EQ(system(command.c_str()), 0);
      Bytes lzma = ReadBytes("theirs.lzma");
      ASSERT_GE(lzma.size(), 13u);
      // Our buffer: algorithm byte, 4-byte length, then the payload with
      // the 8-byte length of xz cut to 4 bytes.
      Bytes buffer = {2};
      PutLength(buffer, input.size(), 4);
      buffer.insert(buffer.end(), lzma.begin(), lzma.begin() + 5);
      PutLength(buffer, input.size(), 4);
      buffer.insert(buffer.end(), lzma.begin() + 13, lzma.end());

      CCompress compress;
      unsigned char* result = nullptr;
      int length = compress.Decompress(static_cast<int>(buffer.size()), buffer.data(), &result);
      Bytes decoded = result ? Bytes(result, result + length) : Bytes();
      delete[] result;
      EXPECT_FALSE(compress.CodecFailed()) << algorithm << " size " << input.size();
      EXPECT_EQ(length, static_cast<int>(input.size()));
      EXPECT_EQ(decoded, input) << algorithm;
    }
  }
  remove("theirs.in");
  remove("theirs.lzma");
}
