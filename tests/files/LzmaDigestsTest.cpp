// The exact output of the three LZMA strengths on fixed inputs, as the LZMA SDK
// of Debian's lzma-dev 9.22 writes it with the coder settings of ids 2, 3 and
// 4 (dictionary, lc/lp/pb, fast bytes, match finder, cycles, mode, end
// marker). A changed setting changes the output; so does another SDK version,
// whose digests are then to be taken anew after checking that xz still
// decodes the result (LzmaXzInteropTest.cpp).
#include <gtest/gtest.h>

#include <cstdio>

#include "FilesTestSupport.h"

TEST(LzmaDigests, each_strength_writes_the_same_bytes_on_fixed_inputs) {
  const Bytes text = TextBytes(100000, 11);
  const Bytes mixed = MixedBytes(100000, 12);
  // "b", "ab", "aab", ...: the match finder's binary tree grows deeper than id 4's
  // 80 cycles allow it to search.
  Bytes runs;
  for (int i = 0; i < 200; ++i) {
    runs.insert(runs.end(), i, 'a');
    runs.push_back('b');
  }
  const struct {
    const char* name;
    const Bytes& input;
    int algorithm;
    size_t size;
    uint32_t crc;
  } cases[] = {
      {"text", text, 2, 16743, 0xB45293D6},   {"text", text, 3, 21573, 0x536031B8},
      {"text", text, 4, 13289, 0x10CCE8AF},   {"mixed", mixed, 2, 27673, 0xD1B399DA},
      {"mixed", mixed, 3, 27626, 0x53DEA4A7}, {"mixed", mixed, 4, 25064, 0xA6EF4B1B},
      {"runs", runs, 4, 404, 0x413D3ADC},
  };
  for (const auto& c : cases) {
    Bytes packed = CompressWith(c.algorithm, c.input);
    char digest[32];
    snprintf(digest, sizeof digest, "%zu %08X", packed.size(), Crc32(packed));
    char expected[32];
    snprintf(expected, sizeof expected, "%zu %08X", c.size, c.crc);
    EXPECT_STREQ(digest, expected) << c.name << ", id " << c.algorithm;
  }
}
