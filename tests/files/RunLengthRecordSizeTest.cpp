// Run-length coding at record sizes other than File's 4 bytes: the encoder
// and decoder compare 4-byte records as words and all other sizes bytewise,
// so both paths must give the same layout rules and round trips.
#include <gtest/gtest.h>

#include "FilesTestSupport.h"
#include "files/Compress.h"

namespace {
Bytes Marker(int size) {
  Bytes marker(size);
  for (int i = 0; i < size; ++i) marker[i] = static_cast<unsigned char>(i + 10);
  return marker;
}

Bytes Record(int size, unsigned char seed) {
  Bytes record(size);
  for (int i = 0; i < size; ++i) record[i] = static_cast<unsigned char>(seed + 3 * i);
  return record;
}

void Append(Bytes& out, const Bytes& record, int times) {
  for (int i = 0; i < times; ++i) out.insert(out.end(), record.begin(), record.end());
}

Bytes Encode(int size, const Bytes& input) { return CompressWith(1, input, size); }

Bytes Decode(const Bytes& packed) {
  CCompress compress;
  return DecompressWith(compress, packed);
}
}  // namespace

TEST(RunLengthRecordSizes, round_trip_and_group_runs_of_three_or_more) {
  for (int size : {1, 2, 3, 5, 8, 255}) {
    const Bytes marker = Marker(size), a = Record(size, 0x41), b = Record(size, 0x90);
    // Two equal records, a lone marker, a run of 600, a run of three, literals, a tail.
    Bytes input;
    Append(input, a, 2);
    Append(input, marker, 1);
    Append(input, b, 600);
    Append(input, a, 3);
    Append(input, b, 1);
    Append(input, a, 1);
    input.push_back(0x7F);

    const Bytes packed = Encode(size, input);
    ASSERT_FALSE(packed.empty()) << "size " << size;
    // Header + size byte, two literals, four groups (marker; 255, 255, 90 of b; 3 of a),
    // two literals and the tail byte.
    const size_t groups = 5;
    EXPECT_EQ(packed.size(), 6 + 4 * static_cast<size_t>(size) + groups * (2 * size + 1) + 1)
        << "size " << size;

    CCompress compress;
    int length = 0;
    EXPECT_EQ(DecompressWith(compress, packed, &length), input) << "size " << size;
    EXPECT_EQ(length, static_cast<int>(input.size())) << "size " << size;
    EXPECT_EQ(compress.m_DecodedUnitSize, size);
  }
}

TEST(RunLengthRecordSizes, mixed_data_round_trips_at_every_size) {
  const Bytes input = MixedBytes(50000, 3);
  for (int size : {1, 3, 4, 7, 16}) {
    EXPECT_EQ(Decode(Encode(size, input)), input) << "size " << size;
  }
}

// The decoder looks for markers several records at a time; a run must be found
// after any number of literal records, wherever it falls in such a step.
TEST(RunLengthRecordSizes, a_run_is_found_after_any_number_of_literal_records) {
  for (int size : {1, 3, 4, 7}) {
    for (int literals = 0; literals <= 40; ++literals) {
      Bytes input;
      for (int i = 0; i < literals; ++i) Append(input, Record(size, static_cast<unsigned char>(0x20 + i)), 1);
      Append(input, Record(size, 0xA0), 5);
      // Literals after the run too, so that the step holding the marker is a whole one.
      for (int i = 0; i < 8; ++i) Append(input, Record(size, static_cast<unsigned char>(0x60 + i)), 1);

      EXPECT_EQ(Decode(Encode(size, input)), input) << "size " << size << ", " << literals << " literals";
    }
  }
}
