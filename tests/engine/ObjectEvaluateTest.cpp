#include <gtest/gtest.h>

#include "FloatCompare.h"
#include "engine/VRK_3dObject.h"

namespace {

const float kHalfPi = 1.57079632679f;

void ExpectMatrix(const D3DXMATRIX& m, const float (&expected)[16]) {
  for (int i = 0; i < 16; ++i)
    EXPECT_TRUE(FloatsAgree(m.m[i / 4][i % 4], expected[i], 4, 1e-6f))
        << "_" << i / 4 + 1 << i % 4 + 1 << ": " << m.m[i / 4][i % 4] << " vs " << expected[i];
}

// A linear position chain (0 -> x 0, 100 -> x 100), indexed as Load would.
void AddPositionRamp(VRK_3dObject& object) {
  object.m_PosKeys = new VRK_PosKey;
  object.m_PosKeys->next = new VRK_PosKey;
  object.m_PosKeys->next->time = 100.0f;
  object.m_PosKeys->next->data.value = {100.0f, 0.0f, 0.0f};
  object.m_NumPosKeys = 2;
  object.BuildKeyIndex();
}

TEST(ObjectEvaluate, StaticTransformIsScaleRotationTranslation) {
  VRK_3dObject object;
  object.m_Position = {1, 2, 3};
  object.m_Scale = {2, 2, 2};
  object.m_BaseScale = {1, 1, 0.5f};
  object.m_RotationAxis = {0, 1, 0};
  object.m_RotationAngle = kHalfPi;
  EXPECT_EQ(object.Evaluate(0.0, 1, 0), 1);
  // Scaling (2, 2, 1), then x -> -z and z -> x, then the translation.
  ExpectMatrix(object.m_LocalMatrix, {0, 0, -2, 0, 0, 2, 0, 0, 1, 0, 0, 0, 1, 2, 3, 1});
  EXPECT_EQ(object.m_EvalScale.x, 2.0f);
  EXPECT_NEAR(object.m_EvalRotation.y, 0.70710677f, 1e-6f);
  EXPECT_EQ(object.m_Dirty, 0);
}

TEST(ObjectEvaluate, TimeMapping) {
  struct Case {
    int looping;
    double x;
    float mapped;
  } cases[] = {{1, 250.0, 50.0f}, {1, -30.0, 70.0f}, {0, -30.0, 0.0f}, {0, 40.0, 40.0f}, {0, 500.0, 500.0f}};
  for (const Case& c : cases) {
    VRK_3dObject object;
    AddPositionRamp(object);
    object.m_Looping = c.looping;
    object.Evaluate(c.x, 1, 0);
    EXPECT_EQ(object.m_LastTime, (double)c.mapped) << c.x;
    float expectedX = c.mapped > 100.0f ? 100.0f : c.mapped;  // the last key holds
    EXPECT_FLOAT_EQ(object.m_EvalPosition.x, expectedX) << c.x;
    EXPECT_FLOAT_EQ(object.m_LocalMatrix._41, expectedX) << c.x;
  }
}

// Keys at 0 and 100 on every chain, loop length 100: both times wrap onto
// 100, the last keys' time, and the wrap back to the first keys has no
// length. The first keys hold there, as at time 0.
TEST(ObjectEvaluate, LastKeysOnTheLoopEndGiveTheFirstKeys) {
  for (double x : {-100.0, 199.9999999}) {
    SCOPED_TRACE(x);
    VRK_3dObject object;
    AddPositionRamp(object);
    object.m_RotKeys = new VRK_RotKey;
    object.m_RotKeys->data.q = {0, 0, 0, 1};
    object.m_RotKeys->next = new VRK_RotKey;
    object.m_RotKeys->next->time = 100.0f;
    object.m_RotKeys->next->data.q = {0, 0, 0.70710677f, 0.70710677f};
    object.m_NumRotKeys = 2;
    object.m_ScaleKeys = new VRK_ScaleKey;
    object.m_ScaleKeys->data.value = {1, 1, 1};
    object.m_ScaleKeys->next = new VRK_ScaleKey;
    object.m_ScaleKeys->next->time = 100.0f;
    object.m_ScaleKeys->next->data.value = {2, 2, 2};
    object.m_NumScaleKeys = 2;
    object.BuildKeyIndex();
    object.m_Looping = 1;
    object.Evaluate(x, 1, 0);
    EXPECT_EQ(object.m_LastTime, 100.0);
    ExpectMatrix(object.m_LocalMatrix, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  }
}

TEST(ObjectEvaluate, RepeatedTimeIsSkippedUnlessForcedOrRemapped) {
  VRK_3dObject object;
  object.Evaluate(2.5, 1, 0);
  object.m_Position = {9, 0, 0};
  object.Evaluate(2.5, 1, 0);
  EXPECT_EQ(object.m_LocalMatrix._41, 0.0f);
  object.Evaluate(2.5, 1, 1);
  EXPECT_EQ(object.m_LocalMatrix._41, 9.0f);

  // 0.1 is not a float32: the mapped time never equals the asked one.
  object.Evaluate(0.1, 1, 0);
  object.m_Position = {4, 0, 0};
  object.Evaluate(0.1, 1, 0);
  EXPECT_EQ(object.m_LocalMatrix._41, 4.0f);

  object.m_Frozen = 1;
  object.m_Position = {5, 0, 0};
  object.Evaluate(7.0, 1, 1);
  EXPECT_EQ(object.m_LocalMatrix._41, 4.0f);
}

TEST(ObjectEvaluate, KeyTracksAndFloatTrack) {
  VRK_3dObject object;
  object.m_RotKeys = new VRK_RotKey;
  object.m_RotKeys->data.q = {0, 0, 0, 1};
  object.m_RotKeys->next = new VRK_RotKey;
  object.m_RotKeys->next->time = 10.0f;
  D3DXVECTOR3 z = {0, 0, 1};
  D3DXQuaternionRotationAxis(&object.m_RotKeys->next->data.q, &z, kHalfPi);
  object.m_NumRotKeys = 2;
  object.m_ScaleKeys = new VRK_ScaleKey;
  object.m_ScaleKeys->data.value = {3, 3, 3};
  object.m_NumScaleKeys = 1;
  object.m_Track.count = 2;
  object.m_Track.mode = 0;
  object.m_Track.keys = new FloatKey[2]{{0, -1, 0, 0}, {10, 3, 0, 0}};
  object.BuildKeyIndex();

  object.Evaluate(10.0, 1, 0);
  // Scale 3, then a quarter turn about z: x -> y.
  ExpectMatrix(object.m_LocalMatrix, {0, 3, 0, 0, -3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1});
  EXPECT_EQ(object.m_TrackValue, 1.0f);  // 3 clamped
  object.Evaluate(1.0, 1, 0);
  EXPECT_EQ(object.m_TrackValue, 0.0f);  // -0.6 clamped
  object.Evaluate(5.0, 1, 0);
  EXPECT_FLOAT_EQ(object.m_TrackValue, 1.0f);
  object.Evaluate(3.75, 1, 0);
  EXPECT_FLOAT_EQ(object.m_TrackValue, 0.5f);
}

struct ParentCase {
  const char* name;
  int position, scale, rotation, flag3;
  float expected[16];
};

// The local matrix of an untransformed child of a parent with that scaling,
// a quarter turn about z and the translation (5, 6, 7), inheriting as the
// case says.
D3DXMATRIX ChildOfParentScaledBy(D3DXVECTOR3 scale, const ParentCase& c) {
  VRK_3dObject parent, child;
  parent.m_Scale = scale;
  parent.m_RotationAxis = {0, 0, 1};
  parent.m_RotationAngle = kHalfPi;
  parent.m_Position = {5, 6, 7};
  child.m_Parent = &parent;
  child.m_InheritPosition = c.position;
  child.m_InheritScale = c.scale;
  child.m_InheritRotation = c.rotation;
  child.m_InheritFlag3 = c.flag3;
  child.Evaluate(0.0, 1, 0);
  return child.m_LocalMatrix;
}

TEST(ObjectEvaluate, ParentInheritance) {
  // Parent: scaling (2, 3, 4), a quarter turn about z, translation (5, 6, 7).
  const ParentCase cases[] = {
      {"all", 1, 1, 1, 1, {0, 2, 0, 0, -3, 0, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1}},
      {"none", 0, 0, 0, 0, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"position", 1, 0, 0, 0, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}},
      {"scale", 0, 1, 0, 0, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}},
      {"rotation", 0, 0, 1, 0, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"three without flag 3", 1, 1, 1, 0, {0, 2, 0, 0, -3, 0, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1}},
  };
  for (const ParentCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectMatrix(ChildOfParentScaledBy({2, 3, 4}, c), c.expected);
  }
}

// Parent: scaling (0, 3, 4), a quarter turn about z, translation (5, 6, 7),
// so its first row has length 0. That row stays 0 in the parent's rotation
// part (rows (0, 0, 0), (-1, 0, 0), (0, 0, 1)) instead of 0 / 0 spreading
// NaN through every element of the child.
TEST(ObjectEvaluate, ParentScaledToNothingOnOneAxis) {
  const ParentCase cases[] = {
      {"rotation", 0, 0, 1, 0, {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"position and rotation", 1, 0, 1, 0, {0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}},
      {"three without flag 3", 1, 1, 1, 0, {0, 0, 0, 0, -3, 0, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1}},
  };
  for (const ParentCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectMatrix(ChildOfParentScaledBy({0, 3, 4}, c), c.expected);
  }
}

TEST(ObjectEvaluate, ParentIsEvaluatedFirstWithTheUnmappedTime) {
  VRK_3dObject parent, child;
  AddPositionRamp(parent);
  child.m_Parent = &parent;
  child.m_Looping = 1;
  child.m_LoopLength = 10.0f;
  child.Evaluate(25.0, 1, 0);
  EXPECT_EQ(child.m_LastTime, 5.0);
  EXPECT_EQ(parent.m_LastTime, 25.0);
  EXPECT_FLOAT_EQ(child.m_LocalMatrix._41, 25.0f);
  // Without evaluateParent the parent keeps its last matrix.
  child.Evaluate(60.0, 0, 0);
  EXPECT_EQ(parent.m_LastTime, 25.0);
  EXPECT_FLOAT_EQ(child.m_LocalMatrix._41, 25.0f);
}

}  // namespace
