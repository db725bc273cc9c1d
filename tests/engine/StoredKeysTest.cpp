#include <gtest/gtest.h>

#include "ByteFixture.h"
#include "engine/FloatKeyTrack.h"
#include "engine/KeyFrames.h"
#include "files/File.h"

namespace {

TEST(StoredKeys, ChainRecordsEndWithContinuationBytes) {
  VRK_PosKey* head = new VRK_PosKey;
  head->next = new VRK_PosKey;
  head->next->next = new VRK_PosKey;
  head->next->time = 1.5f;
  head->next->interpolation = 1;
  head->next->data.outTangent.z = 2.0f;
  {
    File file;
    ASSERT_TRUE(file.Create(String("chain.bin"), FileCreation::kWriteOnly, FileFailure::kReported));
    EXPECT_EQ(head->Write(file), 3);
  }
  std::vector<uint8_t> bytes = ReadAllBytes("chain.bin");
  const int record = 4 + 2 + 36 + 1;
  ASSERT_EQ(bytes.size(), 3u * record);
  EXPECT_EQ(bytes[record - 1], 1);
  EXPECT_EQ(bytes[2 * record - 1], 1);
  EXPECT_EQ(bytes[3 * record - 1], 0);
  // Second record: time 1.5 (0x3FC00000), interpolation 1, out-tangent z 2.0 last.
  const uint8_t second[] = {0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00};
  EXPECT_EQ(std::memcmp(&bytes[record], second, 6), 0);
  EXPECT_EQ(bytes[record + 6 + 35], 0x40);
  FreeKeyChain(head);
}

TEST(StoredKeys, ReadFollowsContinuationAndStopsAtTheEnd) {
  ByteFixture rot;
  for (int k = 0; k < 2; ++k) {
    rot.F32(10.0f * k).U16((uint16_t)(2 + k));
    for (int i = 0; i < 21; ++i) rot.F32(k * 100.0f + i);
    rot.U8(1);  // the second record claims a successor that is not there
  }
  rot.Save("rot.bin");
  File file;
  ASSERT_TRUE(
      file.Open(String("rot.bin"), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  VRK_RotKey* head = new VRK_RotKey;
  EXPECT_EQ(head->Read(file), 3);
  ASSERT_NE(head->next, nullptr);
  EXPECT_EQ(head->interpolation, 2);
  EXPECT_EQ(head->data.params[8], 8.0f);
  EXPECT_EQ(head->data.q.x, 9.0f);
  EXPECT_EQ(head->data.qOut.w, 20.0f);
  EXPECT_EQ(head->next->time, 10.0f);
  EXPECT_EQ(head->next->interpolation, 3);
  EXPECT_EQ(head->next->data.qIn.x, 113.0f);
  // The chain ends after the node whose record could not be read.
  ASSERT_NE(head->next->next, nullptr);
  EXPECT_EQ(head->next->next->next, nullptr);
  FreeKeyChain(head);
}

TEST(StoredKeys, FloatTrackLayoutAndRoundTrip) {
  FloatKeyTrack track;
  track.count = 2;
  track.mode = -1;
  track.loop = 1;
  track.secondFlag = 1;
  track.loopEnd = 8.0f;
  track.keys = new FloatKey[2]{{0, 1, 2, 3}, {4, 5, 6, 7}};
  {
    File file;
    ASSERT_TRUE(file.Create(String("track.bin"), FileCreation::kWriteOnly, FileFailure::kReported));
    EXPECT_TRUE(track.Write(file));
  }
  ByteFixture expected;
  expected.I32(2).I32(-1).U8(1).U8(1).F32(8.0f).Floats({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(ReadAllBytes("track.bin"), expected.bytes);

  FloatKeyTrack loaded;
  loaded.count = 1;
  loaded.keys = new FloatKey[1]();
  File file;
  ASSERT_TRUE(
      file.Open(String("track.bin"), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  EXPECT_TRUE(loaded.Read(file));
  EXPECT_EQ(loaded.count, 2);
  EXPECT_EQ(loaded.mode, -1);
  EXPECT_EQ(loaded.loop, 1);
  EXPECT_EQ(loaded.secondFlag, 1);
  EXPECT_EQ(loaded.loopEnd, 8.0f);
  EXPECT_EQ(std::memcmp(loaded.keys, track.keys, 2 * sizeof(FloatKey)), 0);
}

TEST(StoredKeys, FloatTrackWithMissingKeysHasNone) {
  ByteFixture cut;
  cut.I32(3).I32(0).U8(0).U8(0).F32(0).Floats({1, 2, 3, 4});  // one key of three
  cut.Save("cut.bin");
  ByteFixture huge;
  huge.I32(0x7FFFFFFF).I32(0).U8(0).U8(0).F32(0);
  huge.Save("huge.bin");
  for (const char* name : {"cut.bin", "huge.bin"}) {
    File file;
    ASSERT_TRUE(file.Open(String(name), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
    FloatKeyTrack track;
    EXPECT_FALSE(track.Read(file)) << name;
    EXPECT_EQ(track.count, 0) << name;
    EXPECT_EQ(track.keys, nullptr) << name;
  }
}

}  // namespace
