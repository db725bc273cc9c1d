#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ByteFixture.h"
#include "base/ErrorClass.h"
#include "engine/VRK_3dObject.h"
#include "files/File.h"

namespace {

void Fill(float* values, int n, float start) {
  for (int i = 0; i < n; ++i) values[i] = start + (float)i;
}

// An object with every stored field set to a value of its own.
void FillObject(VRK_3dObject& o) {
  o.m_Tag = 42;
  Fill(&o.m_StoredMatrix._11, 16, 100.0f);
  o.m_BaseScale = {1.5f, 2.5f, 3.5f};
  o.m_Position = {-1, -2, -3};
  o.m_Scale = {4, 5, 6};
  o.m_RotationAxis = {0, 0, 1};
  o.m_RotationAngle = 0.5f;
  Fill(&o.m_RowMatrix._11, 16, 200.0f);
  o.m_ObjectName = "crate";
  o.m_SecondName = "lid";
  o.m_InheritPosition = 1;
  o.m_InheritScale = 0;
  o.m_InheritRotation = 1;
  o.m_InheritFlag3 = 0;
  VRK_PosKey* p = o.m_PosKeys = new VRK_PosKey;
  p->next = new VRK_PosKey;
  p->next->time = 5.0f;
  p->next->interpolation = 1;
  Fill(&p->next->data.value.x, 9, 10.0f);
  o.m_NumPosKeys = 2;
  o.m_RotKeys = new VRK_RotKey;
  Fill(o.m_RotKeys->data.params, 21, 0.25f);
  o.m_RotKeys->word = 0;
  o.m_NumRotKeys = 1;
  VRK_ScaleKey* s = o.m_ScaleKeys = new VRK_ScaleKey;
  s->data.value = {1, 1, 1};
  s->next = new VRK_ScaleKey;
  s->next->time = 2.0f;
  s->next->next = new VRK_ScaleKey;
  s->next->next->time = 3.0f;
  o.m_NumScaleKeys = 3;
  o.m_Looping = 1;
  o.m_LoopLength = 30.0f;
  o.m_Track.count = 2;
  o.m_Track.mode = 0;
  o.m_Track.secondFlag = 1;
  o.m_Track.keys = new FloatKey[2]{{0, 0.75f, 0, 0}, {10, 0.25f, 1, 2}};
  o.m_TrackValue = 0.75f;  // what the load's evaluation at time 0 gives back
  o.m_ExtraFlag = 9;
}

template <class T>
void ExpectSameChain(const VRK_KeyBase<T>* a, const VRK_KeyBase<T>* b) {
  for (; a && b; a = a->next, b = b->next) {
    EXPECT_EQ(a->time, b->time);
    EXPECT_EQ(a->interpolation, b->interpolation);
    EXPECT_EQ(std::memcmp(&a->data, &b->data, sizeof(T)), 0);
  }
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
}

void SaveTo(VRK_3dObject& object, const char* name) {
  File file;
  ASSERT_TRUE(file.Create(String(name), FileCreation::kWriteOnly, FileFailure::kReported));
  EXPECT_EQ(object.Save(file), 1);
}

void LoadFrom(VRK_3dObject& object, const char* name) {
  File file;
  ASSERT_TRUE(file.Open(String(name), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported));
  EXPECT_EQ(object.Load(file), 1);
}

std::string LoadError(const char* name) {
  VRK_3dObject object;
  try {
    LoadFrom(object, name);
  } catch (const VRK_Error& e) {
    return e.message;
  }
  return "no error";
}

TEST(ObjectFile, SaveThenLoadReproducesEveryStoredField) {
  VRK_3dObject saved, loaded;
  FillObject(saved);
  SaveTo(saved, "object.bin");
  LoadFrom(loaded, "object.bin");

  EXPECT_EQ(loaded.m_Tag, 42);
  EXPECT_EQ(std::memcmp(&loaded.m_StoredMatrix, &saved.m_StoredMatrix, 64), 0);
  EXPECT_EQ(loaded.m_BaseScale.z, 3.5f);
  EXPECT_EQ(loaded.m_Position.y, -2.0f);
  EXPECT_EQ(loaded.m_Scale.x, 4.0f);
  EXPECT_EQ(loaded.m_RotationAxis.z, 1.0f);
  EXPECT_EQ(loaded.m_RotationAngle, 0.5f);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(loaded.m_RowMatrix.m[r][c], saved.m_RowMatrix.m[r][c]);
    EXPECT_EQ(loaded.m_RowMatrix.m[r][3], r == 3 ? 1.0f : 0.0f);  // whatever it held
  }
  EXPECT_STREQ(loaded.m_ObjectName.GetText(), "crate");
  EXPECT_STREQ(loaded.m_SecondName.GetText(), "lid");
  EXPECT_EQ(loaded.m_InheritPosition, 1);
  EXPECT_EQ(loaded.m_InheritScale, 0);
  EXPECT_EQ(loaded.m_InheritRotation, 1);
  EXPECT_EQ(loaded.m_InheritFlag3, 0);
  EXPECT_EQ(loaded.m_NumPosKeys, 2);
  EXPECT_EQ(loaded.m_NumRotKeys, 1);
  EXPECT_EQ(loaded.m_NumScaleKeys, 3);
  ExpectSameChain(loaded.m_PosKeys, saved.m_PosKeys);
  ExpectSameChain(loaded.m_RotKeys, saved.m_RotKeys);
  ExpectSameChain(loaded.m_ScaleKeys, saved.m_ScaleKeys);
  ASSERT_NE(loaded.m_ScaleIndex, nullptr);
  EXPECT_EQ(loaded.m_ScaleIndex[2].time, 3.0f);
  EXPECT_EQ(loaded.m_Looping, 1);
  EXPECT_EQ(loaded.m_LoopLength, 30.0f);
  EXPECT_EQ(loaded.m_TrackValue, 0.75f);
  EXPECT_EQ(loaded.m_Track.count, 2);
  EXPECT_EQ(loaded.m_Track.mode, 0);
  EXPECT_EQ(loaded.m_Track.secondFlag, 1);
  EXPECT_EQ(std::memcmp(loaded.m_Track.keys, saved.m_Track.keys, 32), 0);
  EXPECT_EQ(loaded.m_ExtraFlag, 9);
  EXPECT_EQ(loaded.m_Dirty, 1);

  // Saving the loaded object gives the same bytes.
  SaveTo(loaded, "object2.bin");
  EXPECT_EQ(ReadAllBytes("object.bin"), ReadAllBytes("object2.bin"));
}

// Fields 1 to 7 of a stored object, with the given read id.
ByteFixture ObjectHead(uint16_t id) {
  ByteFixture b;
  b.U16(id).I32(7);
  for (int i = 0; i < 16; ++i) b.F32(i == 0 || i == 5 || i == 10 || i == 15 ? 1.0f : 0.0f);
  b.Floats({1, 1, 1}).Floats({10, 20, 30}).Floats({2, 2, 2}).Floats({0, 0, 1}).F32(0.0f);
  for (int i = 0; i < 12; ++i) b.F32(0.5f * i);
  b.Text("door").Text("").U8(0x05);  // position and rotation inherited
  return b;
}

void PositionRecord(ByteFixture& b, float time, float x, bool more) {
  b.F32(time).U16(0).Floats({x, 0, 0, 0, 0, 0, 0, 0, 0}).U8(more ? 1 : 0);
}

TEST(ObjectFile, HandBuiltFixtureIsRead) {
  ByteFixture b = ObjectHead(0x1234);
  b.I32(2);
  PositionRecord(b, 0.0f, 4.0f, true);
  PositionRecord(b, 10.0f, 8.0f, false);
  b.I32(0).I32(0);                         // no rotation, no scale keys
  b.I32(0).F32(60.0f);                     // not looping, loop length
  b.F32(0.3f);                             // track value, kept: the track has no keys
  b.I32(0).I32(-1).U8(1).U8(0).F32(4.0f);  // the scalar track, no keys
  b.U8(3);                                 // extra flag
  b.Save("fixture.bin");

  VRK_3dObject object;
  LoadFrom(object, "fixture.bin");
  EXPECT_EQ(object.m_Tag, 7);
  EXPECT_EQ(object.m_Position.y, 20.0f);
  EXPECT_EQ(object.m_Scale.z, 2.0f);
  EXPECT_EQ(object.m_RotationAxis.z, 1.0f);
  EXPECT_EQ(object.m_RowMatrix._12, 0.5f);
  EXPECT_EQ(object.m_RowMatrix._43, 5.5f);
  EXPECT_EQ(object.m_RowMatrix._44, 1.0f);
  EXPECT_STREQ(object.m_ObjectName.GetText(), "door");
  EXPECT_EQ(object.m_SecondName.GetLength(), 0);
  EXPECT_EQ(object.m_InheritPosition, 1);
  EXPECT_EQ(object.m_InheritScale, 0);
  EXPECT_EQ(object.m_InheritRotation, 1);
  EXPECT_EQ(object.m_InheritFlag3, 0);
  ASSERT_NE(object.m_PosKeys, nullptr);
  ASSERT_NE(object.m_PosKeys->next, nullptr);
  EXPECT_EQ(object.m_PosKeys->next->time, 10.0f);
  EXPECT_EQ(object.m_PosKeys->next->data.value.x, 8.0f);
  EXPECT_EQ(object.m_RotKeys, nullptr);
  EXPECT_EQ(object.m_LoopLength, 60.0f);
  EXPECT_EQ(object.m_TrackValue, 0.3f);
  EXPECT_EQ(object.m_Track.mode, -1);
  EXPECT_EQ(object.m_Track.loop, 1);
  EXPECT_EQ(object.m_Track.loopEnd, 4.0f);
  EXPECT_EQ(object.m_ExtraFlag, 3);
  // Load ends with an evaluation at time 0: the first position key.
  EXPECT_EQ(object.m_LocalMatrix._41, 4.0f);
  object.Evaluate(5.0, 1, 0);
  EXPECT_EQ(object.m_LocalMatrix._41, 6.0f);
}

void RotationRecord(ByteFixture& b, float time, uint16_t interpolation, float firstParam,
                    std::initializer_list<float> quaternions, bool more) {
  b.F32(time).U16(interpolation);
  for (int i = 0; i < 9; ++i) b.F32(firstParam + (float)i);
  b.Floats(quaternions).U8(more ? 1 : 0);  // q, qIn, qOut
}

void ScaleRecord(ByteFixture& b, float time, uint16_t interpolation, std::initializer_list<float> valueInOut,
                 bool more) {
  b.F32(time).U16(interpolation).Floats(valueInOut).U8(more ? 1 : 0);
}

// Every chain and the scalar track with keys, every float of them different,
// written byte by byte: a reader and a writer that agree with each other but
// not with the stored form (two chains, two key fields or two track fields
// swapped on both sides) fail here, where a save-then-load passes.
ByteFixture FullObject() {
  ByteFixture b = ObjectHead(0x1234);
  b.I32(1);
  PositionRecord(b, 0.0f, 4.0f, false);
  b.I32(2);
  RotationRecord(b, 0.0f, 2, 100.0f, {0, 0, 0, 1, 0, 0, 0.6f, 0.8f, 0.6f, 0, 0, 0.8f}, true);
  RotationRecord(b, 20.0f, 0, 200.0f, {0, 0.6f, 0, 0.8f, 0, 0, -0.6f, 0.8f, 0.8f, 0, 0, 0.6f}, false);
  b.I32(2);
  ScaleRecord(b, 0.0f, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true);
  ScaleRecord(b, 30.0f, 0, {2, 2.5f, 3, 0.5f, -0.5f, 1.5f, -1, -2, -3}, false);
  b.I32(1).F32(60.0f);  // looping, loop length
  b.F32(0.25f);         // track value: what the track gives at time 0, as Load re-evaluates it
  b.I32(2).I32(0).U8(1).U8(0).F32(40.0f);                  // count, linear, loop, second flag, loop end
  b.Floats({0, 0.25f, -1, 2}).Floats({10, 0.75f, 3, -4});  // time, value, in, out
  b.U8(6);                                                 // extra flag
  return b;
}

TEST(ObjectFile, HandBuiltChainsAndTrackKeysAreReadAndWrittenInTheirPlaces) {
  const ByteFixture fixture = FullObject();
  fixture.Save("full.bin");
  VRK_3dObject object;
  LoadFrom(object, "full.bin");

  ASSERT_EQ(object.m_NumPosKeys, 1);
  EXPECT_EQ(object.m_PosKeys->data.value.x, 4.0f);
  ASSERT_EQ(object.m_NumRotKeys, 2);
  const VRK_RotKey* r = object.m_RotKeys;
  EXPECT_EQ(r->interpolation, 2);
  EXPECT_EQ(r->data.params[0], 100.0f);
  EXPECT_EQ(r->data.params[8], 108.0f);
  EXPECT_EQ(r->data.q.w, 1.0f);
  EXPECT_EQ(r->data.qIn.z, 0.6f);
  EXPECT_EQ(r->data.qOut.x, 0.6f);
  ASSERT_NE(r->next, nullptr);
  EXPECT_EQ(r->next->time, 20.0f);
  EXPECT_EQ(r->next->interpolation, 0);
  EXPECT_EQ(r->next->data.params[5], 205.0f);
  EXPECT_EQ(r->next->data.q.y, 0.6f);
  EXPECT_EQ(r->next->data.qIn.z, -0.6f);
  EXPECT_EQ(r->next->data.qOut.w, 0.6f);
  ASSERT_EQ(object.m_NumScaleKeys, 2);
  const VRK_ScaleKey* k = object.m_ScaleKeys;
  EXPECT_EQ(k->interpolation, 1);
  EXPECT_EQ(k->data.value.z, 3.0f);
  EXPECT_EQ(k->data.inTangent.x, 4.0f);
  EXPECT_EQ(k->data.outTangent.z, 9.0f);
  ASSERT_NE(k->next, nullptr);
  EXPECT_EQ(k->next->time, 30.0f);
  EXPECT_EQ(k->next->data.value.y, 2.5f);
  EXPECT_EQ(k->next->data.outTangent.x, -1.0f);
  EXPECT_EQ(object.m_Looping, 1);
  EXPECT_EQ(object.m_LoopLength, 60.0f);
  ASSERT_EQ(object.m_Track.count, 2);
  EXPECT_EQ(object.m_Track.mode, 0);
  EXPECT_EQ(object.m_Track.loop, 1);
  EXPECT_EQ(object.m_Track.secondFlag, 0);
  EXPECT_EQ(object.m_Track.loopEnd, 40.0f);
  const FloatKey& second = object.m_Track.keys[1];
  EXPECT_EQ(second.time, 10.0f);
  EXPECT_EQ(second.value, 0.75f);
  EXPECT_EQ(second.inTangent, 3.0f);
  EXPECT_EQ(second.outTangent, -4.0f);
  EXPECT_EQ(object.m_TrackValue, 0.25f);
  EXPECT_EQ(object.m_ExtraFlag, 6);

  // Our writer gives back the hand-built bytes.
  SaveTo(object, "full-saved.bin");
  EXPECT_EQ(ReadAllBytes("full-saved.bin"), fixture.bytes);
}

// A track count that the rest of the file cannot hold is a short read: on a
// file read from disk it raises the file's read error, like the cut file
// beside it, instead of loading with an empty track.
TEST(ObjectFile, DamagedTrackCountOnDiskRaisesTheReadError) {
  const ByteFixture full = FullObject();
  const size_t trackCount = full.bytes.size() - 1 - 32 - 14;  // before keys, header and flag
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"cut inside the track header",
       std::vector<uint8_t>(full.bytes.begin(), full.bytes.begin() + (long)trackCount + 6)},
      {"count of three with two keys", full.bytes},
      {"count 0x7FFFFFFF", full.bytes},
  };
  cases[1].bytes[trackCount] = 3;
  for (int i = 0; i < 4; ++i) cases[2].bytes[trackCount + i] = i == 3 ? 0x7F : 0xFF;

  const std::string expected = "damaged.bin: Error reading from file (";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteFixture damaged;
    damaged.bytes = c.bytes;
    damaged.Save("damaged.bin");
    File file;
    ASSERT_TRUE(
        file.Open(String("damaged.bin"), FileAccess::kReadOnly, FileMode::kOnDisk, FileFailure::kReported));
    VRK_3dObject object;
    try {
      object.Load(file);
      ADD_FAILURE() << "loaded";
    } catch (const ErrorMsg& e) {
      EXPECT_EQ(std::string(e.message).substr(0, expected.size()), expected);
    }
    EXPECT_EQ(object.m_Track.count, 0);
    EXPECT_EQ(object.m_Track.keys, nullptr);
  }
}

TEST(ObjectFile, OlderVersionsStopBeforeTheNewerFields) {
  ByteFixture b = ObjectHead(0x1234);
  b.I32(0).I32(0).I32(0).I32(1).F32(25.0f);
  b.U8(0xEE);  // trailing byte that a version 107 reader must not take
  b.Save("v107.bin");
  int saved = ObjectFileVersion;
  ObjectFileVersion = 107;
  VRK_3dObject object;
  LoadFrom(object, "v107.bin");
  ObjectFileVersion = saved;
  EXPECT_EQ(object.m_Looping, 1);
  EXPECT_EQ(object.m_LoopLength, 25.0f);
  EXPECT_EQ(object.m_TrackValue, 1.0f);
  EXPECT_EQ(object.m_ExtraFlag, 0);
}

TEST(ObjectFile, RefusedStoredForms) {
  ObjectHead(0x1235).Save("wrongid.bin");
  ByteFixture mismatch = ObjectHead(0x1234);
  mismatch.I32(3);
  for (int k = 0; k < 4; ++k) PositionRecord(mismatch, (float)k, 0.0f, k < 3);
  mismatch.I32(0).I32(0).I32(0).F32(100.0f).F32(1.0f).I32(0).I32(1).U8(0).U8(0).F32(0).U8(0);
  mismatch.Save("mismatch.bin");

  EXPECT_EQ(LoadError("wrongid.bin"), "*undefined*: Invalid file read id, file: wrongid.bin");
  EXPECT_EQ(LoadError("mismatch.bin"), "door: Check: Pos key numbers don't match");
}

TEST(ObjectFile, SaveChecksTheStoredCounts) {
  struct Case {
    int pos, rot, scale;
    bool withoutScaleChain;
    const char* message;
  } cases[] = {{3, 1, 3, false, "crate: numPosKey does not match actual size"},
               {2, 0, 3, false, "crate: numRotKey does not match actual size"},
               {2, 1, 1, false, "crate: numScaleKey does not match actual size"},
               {2, 1, 3, true, "crate: numScaleKey does not match actual size"}};
  for (const Case& c : cases) {
    VRK_3dObject object;
    FillObject(object);
    if (c.withoutScaleChain) {
      FreeKeyChain(object.m_ScaleKeys);
      object.m_ScaleKeys = nullptr;
    }
    object.m_NumPosKeys = c.pos;
    object.m_NumRotKeys = c.rot;
    object.m_NumScaleKeys = c.scale;
    File file;
    ASSERT_TRUE(file.Create(String("counts.bin"), FileCreation::kWriteOnly, FileFailure::kReported));
    try {
      object.Save(file);
      ADD_FAILURE() << c.message;
    } catch (const VRK_Error& e) {
      EXPECT_STREQ(e.message, c.message);
      EXPECT_STREQ(e.name, "VRK_3dObject");
    }
  }
}

TEST(ObjectFile, ErrorTextWithFormatCharactersStaysText) {
  VRK_3dObject object;
  object.m_ObjectName = "%s%n%x";
  try {
    object.Error("count %i", 5);
  } catch (const VRK_Error& e) {
    EXPECT_STREQ(e.message, "%s%n%x: count 5");
  }
}

TEST(ObjectFile, TrimKeysToWindow) {
  VRK_3dObject object;
  // Position keys at 0, 10, 20, 30, 40; window 15 to 32.
  VRK_PosKey** link = &object.m_PosKeys;
  for (int k = 0; k < 5; ++k) {
    *link = new VRK_PosKey;
    (*link)->time = 10.0f * k;
    (*link)->data.value.x = (float)k;
    link = &(*link)->next;
  }
  object.m_NumPosKeys = 5;
  object.TrimKeysToWindow(15.0f, 32.0f);
  // Kept: the key in effect at 15 (10, now -5), 20 and 30 shifted; the last
  // key after the window stays, unshifted, because nothing follows it.
  std::vector<std::pair<float, float>> kept;
  for (VRK_PosKey* k = object.m_PosKeys; k; k = k->next) kept.push_back({k->time, k->data.value.x});
  std::vector<std::pair<float, float>> expected = {{-5, 1}, {5, 2}, {15, 3}, {40, 4}};
  EXPECT_EQ(kept, expected);
  EXPECT_EQ(object.m_NumPosKeys, 4);
  object.BuildKeyIndex();
  EXPECT_EQ(object.m_PosIndex[3].time, 40.0f);
}

}  // namespace
