// Round trips of every algorithm, the exact run-length layout, and the
// refusals of CCompress.
#include "files/Compress.h"

#include <gtest/gtest.h>

#include <cstring>

#include "FilesTestSupport.h"

namespace {
const Bytes kMarker = {0x0A, 0x0B, 0x0C, 0x0D};
const Bytes kRecord = {0x11, 0x22, 0x33, 0x44};

Bytes Repeat(const Bytes& record, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), record.begin(), record.end());
  return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes DecompressAll(const Bytes& buffer) {
  CCompress compress;
  return DecompressWith(compress, buffer);
}

std::string DecompressError(const Bytes& buffer) {
  return ThrownMessage([&] { DecompressAll(buffer); });
}

// Header of a run-length buffer with R = 4.
Bytes RunLengthHeader(int length) {
  return {1,
          static_cast<unsigned char>(length),
          static_cast<unsigned char>(length >> 8),
          static_cast<unsigned char>(length >> 16),
          static_cast<unsigned char>(length >> 24),
          4};
}

Bytes Group(int count, const Bytes& record) {
  return Join({kMarker, {static_cast<unsigned char>(count)}, record});
}
}  // namespace

struct RoundTripCase {
  const char* name;
  Bytes input;
};

class CompressRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(CompressRoundTrip, restores_every_input_byte_for_byte) {
  const RoundTripCase cases[] = {
      {"empty", {}},
      {"one byte", {0x42}},
      {"shorter than a record", {1, 2, 3}},
      {"run of 1", kRecord},
      {"run of 2", Repeat(kRecord, 2)},
      {"run of 3", Repeat(kRecord, 3)},
      {"run of 255", Repeat(kRecord, 255)},
      {"run of 510", Repeat(kRecord, 510)},
      {"run of 600 with tail", Join({Repeat(kRecord, 600), {9, 8}})},
      {"record equal to the marker", Join({kRecord, kMarker, kRecord})},
      {"marker runs", Join({Repeat(kMarker, 300), {0x0A}})},
      {"random", RandomBytes(100003, 7)},
      {"8 MiB mixed", MixedBytes(8 << 20, 11)},
  };
  const int algorithm = GetParam();
  for (const RoundTripCase& c : cases) {
    Bytes packed = CompressWith(algorithm, c.input);
    ASSERT_GE(packed.size(), 5u) << c.name;
    EXPECT_EQ(DecompressAll(packed), c.input) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(AllAlgorithms, CompressRoundTrip, ::testing::Values(0, 1, 2, 3, 4));

TEST(CompressStored, is_the_header_and_the_input) {
  Bytes input = {5, 6, 7};
  EXPECT_EQ(CompressWith(0, input), (Bytes{0, 3, 0, 0, 0, 5, 6, 7}));
}

TEST(CompressRunLength, writes_the_documented_items) {
  struct Case {
    const char* name;
    Bytes input;
    Bytes body;  // after the 6-byte header
  } cases[] = {
      {"two equal records are two literals", Repeat(kRecord, 2), Repeat(kRecord, 2)},
      {"three equal records are one group", Repeat(kRecord, 3), Group(3, kRecord)},
      {"a lone marker record is a group of 1", kMarker, Group(1, kMarker)},
      {"510 records are two full groups", Repeat(kRecord, 510),
       Join({Group(255, kRecord), Group(255, kRecord)})},
      {"600 records give 255, 255, 90", Repeat(kRecord, 600),
       Join({Group(255, kRecord), Group(255, kRecord), Group(90, kRecord)})},
      {"the tail is copied raw", Join({kRecord, {7, 8, 9}}), Join({kRecord, {7, 8, 9}})},
      {"shorter than a record is header and tail", {7, 8}, {7, 8}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompressWith(1, c.input), Join({RunLengthHeader(static_cast<int>(c.input.size())), c.body}))
        << c.name;
}

// The decoder looks for the marker four records at a time while 16 bytes are left, then one
// record at a time; the bytes after the last whole record are copied as they are. Every number
// of whole records before a tail of one to three bytes lands the end somewhere else in such a
// step, with or without a group before them.
TEST(DecompressRunLength, keeps_a_tail_of_one_to_three_bytes_after_whole_records) {
  for (bool groupFirst : {false, true}) {
    for (int records = 0; records <= 9; ++records) {
      for (int tail = 1; tail <= 3; ++tail) {
        Bytes literals;
        for (int i = 0; i < records; ++i)
          literals.insert(literals.end(),
                          {static_cast<unsigned char>(i), 0x5A, static_cast<unsigned char>(i), 0xF0});
        const Bytes tailBytes(tail, 0x0A);  // the marker's first byte, to tempt a match
        const Bytes body = Join({literals, tailBytes});
        const Bytes decoded = groupFirst ? Join({Repeat(kRecord, 5), body}) : body;
        const Bytes packed = Join({RunLengthHeader(static_cast<int>(decoded.size())),
                                   groupFirst ? Group(5, kRecord) : Bytes(), body});
        EXPECT_EQ(DecompressAll(packed), decoded)
            << records << " records, a tail of " << tail << (groupFirst ? ", after a group" : "");
      }
    }
  }
}

TEST(CompressLzma, all_strengths_write_first_byte_2_and_decode_alike) {
  Bytes input = MixedBytes(50000, 3);
  for (int algorithm : {2, 3, 4}) {
    Bytes packed = CompressWith(algorithm, input);
    ASSERT_GT(packed.size(), 14u);
    EXPECT_EQ(packed[0], 2) << algorithm;
    uint32_t length = packed[1] | packed[2] << 8 | packed[3] << 16 | packed[4] << 24;
    EXPECT_EQ(length, input.size());
    // Coder properties: lc=3 lp=0 pb=2 and the dictionary of the table.
    EXPECT_EQ(packed[5], (2 * 5 + 0) * 9 + 3);
    uint32_t dictionary = packed[6] | packed[7] << 8 | packed[8] << 16 | packed[9] << 24;
    EXPECT_EQ(dictionary, algorithm == 3 ? 1u << 16 : 1u << 23) << algorithm;
    EXPECT_EQ(0, memcmp(&packed[10], &packed[1], 4)) << "payload length field";
  }
}

TEST(CompressRefusals, unknown_id_returns_minus_one_without_message) {
  CCompress compress;
  compress.m_Algorithm = 9;
  unsigned char* result = nullptr;
  unsigned char input[3] = {1, 2, 3};
  EXPECT_EQ(compress.Compress(&result, 3, input), -1);
  EXPECT_EQ(result, nullptr);
}

TEST(CompressRefusals, encryption_ids_are_refused) {
  unsigned char input[8] = {0};
  for (int algorithm : {5, 6, 7, 8}) {
    CCompress compress;
    compress.m_Algorithm = algorithm;
    unsigned char* result = nullptr;
    EXPECT_EQ(ThrownMessage([&] { compress.Compress(&result, 8, input); }), "File encrpytion not supported!");
    EXPECT_EQ(ThrownName([&] { compress.Compress(&result, 8, input); }), "CCompress");
    EXPECT_EQ(result, nullptr);
  }
}

TEST(DecompressRefusals, report_the_failure_table) {
  Bytes lzmaPlain = CompressWith(2, Bytes(100, 'x'));
  Bytes marked =
      Join({{0x42, 100, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0}, Bytes(lzmaPlain.begin() + 5, lzmaPlain.end())});
  Bytes badChecksum = marked;
  badChecksum[9] = 1;
  struct Case {
    const char* name;
    Bytes input;
    const char* message;
  } cases[] = {
      {"one byte", {0}, "Invalid input buffer"},
      {"two bytes", {0, 0}, "Invalid input buffer"},
      {"four bytes", {1, 0, 0, 0}, "Invalid input buffer"},
      {"stored shorter than declared", {0, 4, 0, 0, 0, 1, 2}, "Buffer end validation failed"},
      {"stored with negative length", {0, 0xFF, 0xFF, 0xFF, 0xFF}, "Buffer end validation failed"},
      {"run-length without record size", {1, 0, 0, 0, 0}, "End of read buffer"},
      {"run-length ends after the marker", Join({RunLengthHeader(12), kMarker}), "End of read buffer"},
      {"run-length ends inside the record", Join({RunLengthHeader(12), kMarker, {3, 0x11, 0x22}}),
       "End of read buffer"},
      {"run-length decodes short", Join({RunLengthHeader(8), kRecord}), "Buffer end validation failed"},
      {"run-length declares an absurd length", Join({RunLengthHeader(0x7FFFFFFF), kRecord}),
       "Buffer end validation failed"},
      {"run-length writes past the declared length", Join({RunLengthHeader(4), Group(3, kRecord)}),
       "Write buffer full"},
      {"first byte 5", {5, 0, 0, 0, 0, 0}, "Unknown compression algorithm: 5"},
      {"first byte 0xC5 is signed", {0xC5, 0, 0, 0, 0}, "Unknown compression algorithm: -59"},
      {"id 8", {8, 0, 0, 0, 0}, "File encrpytion not supported!"},
      {"LZMA with the encryption mark", marked, "File encrpytion not supported!"},
      {"marked LZMA shorter than its header", {0x42, 0, 0, 0, 0, 1, 2}, "End of read buffer"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecompressError(c.input), c.message) << c.name;
  // The checksum is only checked after the refusal, which always throws.
  EXPECT_EQ(DecompressError(badChecksum), "File encrpytion not supported!");
}

TEST(DecompressLzma, damaged_payload_gives_nothing_without_message) {
  Bytes packed = CompressWith(2, MixedBytes(20000, 5));
  struct Case {
    const char* name;
    Bytes input;
  } cases[] = {
      {"cut in the middle", Bytes(packed.begin(), packed.begin() + packed.size() / 2)},
      {"no payload", Bytes(packed.begin(), packed.begin() + 5)},
      {"cut before the end marker", Bytes(packed.begin(), packed.end() - 1)},
      {"bad properties",
       Join({Bytes(packed.begin(), packed.begin() + 5), {0xFF}, Bytes(packed.begin() + 6, packed.end())})},
      {"length field too small",
       [&] {
         Bytes b = packed;
         b[10] -= 1;
         return b;
       }()},
      {"length field too large",
       [&] {
         Bytes b = packed;
         b[11] += 1;
         return b;
       }()},
  };
  for (const Case& c : cases) {
    CCompress compress;
    unsigned char* result = reinterpret_cast<unsigned char*>(1);
    EXPECT_EQ(compress.Decompress(static_cast<int>(c.input.size()), ExactCopy(c.input).get(), &result), 0)
        << c.name;
    EXPECT_EQ(result, nullptr) << c.name;
    EXPECT_TRUE(compress.CodecFailed()) << c.name;
  }
}

TEST(DecompressLzma, ids_3_and_4_in_the_first_byte_decode_as_2) {
  Bytes input = MixedBytes(3000, 9);
  Bytes packed = CompressWith(4, input);
  for (unsigned char first : {2, 3, 4}) {
    packed[0] = first;
    EXPECT_EQ(DecompressAll(packed), input) << int(first);
  }
}
