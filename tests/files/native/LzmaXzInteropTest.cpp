// Our LZMA payloads against a codec we did not write: xz in its .lzma
// format (5 property bytes, 8-byte length, stream), both directions, and
// for ids 2 and 3 byte for byte the stream xz writes with the same settings.
// xz is one of the packages scripts/install-deps.sh installs (xz-utils);
// without it these tests fail rather than pass unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../FilesTestSupport.h"
#include "files/Compress.h"

namespace {
bool HaveXz() { return system("xz --version >/dev/null 2>&1") == 0; }
const char kNoXz[] = "xz is not installed (xz-utils; scripts/install-deps.sh installs it)";

void PutLength(Bytes& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// xz options that match the coder settings of ids 2, 3 and 4.
const char* XzOptions(int algorithm) {
  switch (algorithm) {
    case 2:
      return "dict=8MiB,lc=3,lp=0,pb=2,mode=fast,nice=32,mf=hc4,depth=32";
    case 3:
      return "dict=64KiB,lc=3,lp=0,pb=2,mode=fast,nice=5,mf=hc4,depth=18";
    default:
      return "dict=8MiB,lc=3,lp=0,pb=2,mode=normal,nice=128,mf=bt4,depth=80";
  }
}
}  // namespace

TEST(LzmaXzInterop, xz_decodes_our_payloads) {
  ASSERT_TRUE(HaveXz()) << kNoXz;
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
  ASSERT_TRUE(HaveXz()) << kNoXz;
  for (const Bytes& input : {Bytes(), MixedBytes(300000, 32), RandomBytes(70000, 33)}) {
    WriteBytes("theirs.in", input);
    for (int algorithm : {2, 3, 4}) {
      std::string command =
          std::string("xz --format=lzma --lzma1=") + XzOptions(algorithm) + " -c theirs.in > theirs.lzma";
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

// The two coders share their design: with the same settings xz's LZMA1 encoder
// writes the very stream the SDK writes, so a changed fast-byte count, match
// finder, cycle count or coder mode of ids 2 and 3 shows as a differing byte.
// Not on every input: the fast parsers (mode 0) differ in one comparison. A
// repeat match two bytes shorter than the longest match is preferred when
// that match lies at least 513 bytes back in the SDK (LzmaEnc.c,
// GetOptimumFast: "mainDist >= (1 << 9)", mainDist counting from 0), but
// only beyond 513 bytes in xz ("back_main > (1 << 9)"). Binary files with
// 512-byte structures meet that case (on Debian 12's /bin/bash the streams
// part after some 77 KB); no text we tried does, nor can an input too small
// to hold such a pair. The
// normal parser of id 4 differs from xz's in more ways; its output is pinned
// by the digests of LzmaDigestsTest.cpp instead.
TEST(LzmaXzInterop, ids_2_and_3_write_the_stream_xz_writes_with_their_settings) {
  ASSERT_TRUE(HaveXz()) << kNoXz;
  Bytes allBytes;
  for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<unsigned char>(b));
  const struct {
    const char* name;
    Bytes input;
  } cases[] = {
      {"empty", Bytes()},
      {"one byte", Bytes(1, 'a')},
      {"a sentence", TextBytes(60, 1)},
      {"every byte value once", allBytes},
      {"1000 random bytes", RandomBytes(1000, 2)},
      {"4 KiB of text", TextBytes(4096, 3)},
      {"300000 bytes of text, beyond the 64 KiB dictionary of id 3", TextBytes(300000, 4)},
  };
  for (const auto& c : cases) {
    WriteBytes("same.in", c.input);
    for (int algorithm : {2, 3}) {
      std::string command =
          std::string("xz --format=lzma --lzma1=") + XzOptions(algorithm) + " -c same.in > same.lzma";
      ASSERT_EQ(system(command.c_str()), 0);
      Bytes theirs = ReadBytes("same.lzma");
      Bytes ours = CompressWith(algorithm, c.input);
      ASSERT_GE(theirs.size(), 13u);
      ASSERT_GE(ours.size(), 14u);
      // Ours: 5-byte header, 5 property bytes, 4-byte length, stream.
      // Theirs: 5 property bytes, 8-byte length, stream.
      EXPECT_EQ(Bytes(ours.begin() + 5, ours.begin() + 10), Bytes(theirs.begin(), theirs.begin() + 5))
          << c.name << ", id " << algorithm << ": coder properties";
      EXPECT_TRUE(Bytes(ours.begin() + 14, ours.end()) == Bytes(theirs.begin() + 13, theirs.end()))
          << c.name << ", id " << algorithm << ": streams of " << ours.size() - 14 << " and "
          << theirs.size() - 13 << " bytes differ";
    }
  }
  remove("same.in");
  remove("same.lzma");
}
