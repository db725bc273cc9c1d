#include "engine/KeyFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/FloatKeyTrack.h"

namespace {

// A position chain built from (time, value x, interpolation) triples, with
// fixed tangents that Hermite must ignore at the segment ends.
struct PosChain {
  explicit PosChain(std::vector<std::tuple<float, float, int>> keys) {
    VRK_PosKey** link = &head;
    for (auto& k : keys) {
      VRK_PosKey* node = new VRK_PosKey;
      node->time = std::get<0>(k);
      node->data.value = {std::get<1>(k), 2 * std::get<1>(k), -std::get<1>(k)};
      node->data.inTangent = {5, 6, 7};
      node->data.outTangent = {-3, 9, 1};
      node->interpolation = (uint16_t)std::get<2>(k);
      *link = node;
      link = &node->next;
      index.push_back({node, node->time});
    }
  }
  ~PosChain() { FreeKeyChain(head); }
  D3DXVECTOR3 At(float t, KeyLoop loop = {0, 0}) const {
    return InterpolateVector(t, FindKey(head, index.data(), (int)index.size(), t), head, loop);
  }
  VRK_PosKey* head = nullptr;
  std::vector<KeyIndexEntry<VRK_PosKeyData>> index;
};

TEST(FindKey, IndexAndWalkAgree) {
  PosChain chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  const float times[] = {-1.0f, 0.0f, 0.5f, 1.0f, 3.9f, 4.0f, 7.0f, 8.0f, 100.0f};
  const float expectedKeyTime[] = {0, 0, 0, 1, 2, 4, 4, 8, 8};
  for (int i = 0; i < 9; ++i) {
    float t = times[i];
    EXPECT_EQ(FindKey(chain.head, chain.index.data(), 5, t)->time, expectedKeyTime[i]) << t;
    EXPECT_EQ(FindKey<VRK_PosKeyData>(chain.head, nullptr, 5, t)->time, expectedKeyTime[i]) << t;
  }
}

TEST(VectorInterpolation, LinearHermiteAndHold) {
  PosChain linear({{0, 0, 0}, {10, 1, 0}});
  EXPECT_FLOAT_EQ(linear.At(2.5f).x, 0.25f);
  EXPECT_FLOAT_EQ(linear.At(2.5f).y, 0.5f);
  EXPECT_FLOAT_EQ(linear.At(-5).x, 0.0f);  // before the first key
  EXPECT_FLOAT_EQ(linear.At(50).x, 1.0f);  // after the last key, no loop

  // Hermite reaches both key values whatever the tangents.
  PosChain hermite({{0, 3, 1}, {10, 7, 1}});
  EXPECT_FLOAT_EQ(hermite.At(0).x, 3.0f);
  EXPECT_FLOAT_EQ(hermite.At(0).z, -3.0f);
  EXPECT_FLOAT_EQ(hermite.At(10).x, 7.0f);
  EXPECT_FLOAT_EQ(hermite.At(10).y, 14.0f);
  // Halfway: h1 = h3 = 0.5, h2 = 0.125, h4 = -0.125.
  EXPECT_FLOAT_EQ(hermite.At(5).x, 0.5f * 3 + 0.125f * -3 + 0.5f * 7 + 0.125f * 5);

  PosChain hold({{0, 3, 4}, {10, 7, 0}});
  EXPECT_FLOAT_EQ(hold.At(5).x, 3.0f);
}

TEST(VectorInterpolation, SingleKeyLoopsTowardsItself) {
  PosChain linear({{2, 3, 0}});
  EXPECT_FLOAT_EQ(linear.At(50).x, 3.0f);
  EXPECT_FLOAT_EQ(linear.At(50, {1, 100}).x, 3.0f);
  PosChain hermite({{0, 3, 1}});
  EXPECT_FLOAT_EQ(hermite.At(50).x, 3.0f);
  // Halfway through the loop the tangents bend the value: 3 + 0.125 * (-3) + 0.125 * 5.
  EXPECT_FLOAT_EQ(hermite.At(50, {1, 100}).x, 3.25f);
}

TEST(VectorInterpolation, LastKeyBlendsIntoFirstWhenLooping) {
  PosChain chain({{0, 0, 0}, {50, 1, 0}});
  EXPECT_FLOAT_EQ(chain.At(75, {1, 100}).x, 0.5f);
  EXPECT_FLOAT_EQ(chain.At(75, {1, 0}).x, 1.0f);  // no loop length: hold
}

// A last key on the loop end leaves the wrap segment no length (0 / 0 for
// its parameter): the loop's end is its start, so the first key's value
// holds there; a key that holds keeps holding.
TEST(VectorInterpolation, LastKeyOnTheLoopEndGivesTheFirstKey) {
  const struct {
    int interpolation;
    float expected;
  } cases[] = {{0, 3.0f}, {1, 3.0f}, {4, 7.0f}};
  for (const auto& c : cases) {
    PosChain chain({{0, 3, c.interpolation}, {100, 7, c.interpolation}});
    D3DXVECTOR3 v = chain.At(100, {1, 100});
    EXPECT_EQ(v.x, c.expected) << c.interpolation;
    EXPECT_EQ(v.y, 2 * c.expected) << c.interpolation;
  }
}

VRK_RotKey* RotKey(float time, float angle, int interpolation) {
  VRK_RotKey* k = new VRK_RotKey;
  k->time = time;
  D3DXVECTOR3 z = {0, 0, 1};
  D3DXQuaternionRotationAxis(&k->data.q, &z, angle);
  k->data.qIn = k->data.q;
  k->data.qOut = k->data.q;
  k->interpolation = (uint16_t)interpolation;
  return k;
}

TEST(RotationInterpolation, SlerpEaseAndHold) {
  for (int mode : {0, 1, 2}) {
    VRK_RotKey* head = RotKey(0, 0, mode);
    head->next = RotKey(10, 1.0f, 0);
    KeyLoop noLoop = {0, 0};
    // With the control quaternions on the keys and no easing or shape every
    // mode is a plain slerp.
    D3DXQUATERNION q = InterpolateRotation(5, head, head, noLoop);
    EXPECT_NEAR(q.z, std::sin(0.25f), 1e-6f) << mode;
    EXPECT_NEAR(q.w, std::cos(0.25f), 1e-6f) << mode;
    q = InterpolateRotation(-1, head, head, noLoop);
    EXPECT_FLOAT_EQ(q.w, 1.0f);
    FreeKeyChain(head);
  }
  VRK_RotKey* hold = RotKey(0, 0, 3);
  hold->next = RotKey(10, 1.0f, 0);
  EXPECT_FLOAT_EQ(InterpolateRotation(5, hold, hold, {0, 0}).w, 1.0f);
  // The last key slerps back to the first when looping, unless it holds.
  D3DXQUATERNION back = InterpolateRotation(15, hold->next, hold, {1, 20});
  EXPECT_NEAR(back.z, std::sin(0.25f), 1e-6f);
  hold->next->interpolation = 3;
  EXPECT_FLOAT_EQ(InterpolateRotation(15, hold->next, hold, {1, 20}).z, std::sin(0.5f));
  FreeKeyChain(hold);
}

TEST(RotationInterpolation, LastKeyOnTheLoopEndGivesTheFirstKey) {
  for (int mode : {0, 1, 2, 3}) {
    VRK_RotKey* head = RotKey(0, 0, mode);
    head->next = RotKey(100, 1.0f, mode);
    D3DXQUATERNION q = InterpolateRotation(100, head->next, head, {1, 100});
    const D3DXQUATERNION& expected = mode <= 2 ? head->data.q : head->next->data.q;
    EXPECT_EQ(q.z, expected.z) << mode;
    EXPECT_EQ(q.w, expected.w) << mode;
    FreeKeyChain(head);
  }
}

// Every quaternion is a rotation about z, so each slerp blends angles
// linearly and the eased construction can be followed with plain numbers:
// start key at angle 0 with its outgoing control at 0.2, end key at 1.0 with
// its incoming control at 0.6; ease-out 0.5 on the start key, no ease-in on
// the end key, shape 0.2 on the start key and -0.1 on the end key. The
// parameters that interpolation does not read hold 7.
TEST(RotationInterpolation, EasedSegmentUsesBothKeysControlsEaseAndShape) {
  const D3DXVECTOR3 z = {0, 0, 1};
  auto at = [&z](float angle) {
    D3DXQUATERNION q;
    D3DXQuaternionRotationAxis(&q, &z, angle);
    return q;
  };
  VRK_RotKey* head = RotKey(0, 0, 2);
  head->next = RotKey(10, 1.0f, 0);
  for (VRK_RotKey* k = head; k; k = k->next)
    for (float& p : k->data.params) p = 7.0f;
  head->data.qOut = at(0.2f);
  head->data.params[8] = 0.5f;  // ease-out
  head->data.params[5] = 0.2f;  // shape
  head->next->data.qIn = at(0.6f);
  head->next->data.params[7] = 0.0f;   // ease-in
  head->next->data.params[5] = -0.1f;  // shape
  const struct { float t, angle; } cases[] = {{2.5f, 0.0454826f}, {7.5f, 0.5697778f}};
  for (const auto& c : cases) {
    D3DXQUATERNION q = InterpolateRotation(c.t, head, head, {0, 0});
    EXPECT_NEAR(q.z, std::sin(c.angle / 2), 1e-5f) << c.t;
    EXPECT_NEAR(q.w, std::cos(c.angle / 2), 1e-5f) << c.t;
  }
  FreeKeyChain(head);
}

TEST(EaseCurve, Cases) {
  struct Case {
    float a, b, c, expected;
  } cases[] = {
      {0.3f, 0, 0, 0.3f},                     // no easing
      {0.25f, 0.5f, 0.5f, 0.125f},            // 2a^2 below 0.5
      {0.75f, 0.5f, 0.5f, 0.875f},            // 1 - 2(1 - a)^2 above
      {0.5f, 1, 1, 0.5f},                     // normalised to 0.5, 0.5
      {0.5f, 0.25f, 0, 0.5f / 1.75f * 1.5f},  // linear middle part
      {1.0f, 0.5f, 0, 1.0f},                  // the end of a segment without ease-in
      {0.0f, 0, 0.5f, 0.0f},                  // the start of a segment without ease-out
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(EaseCurve(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
}

// A track over owned keys of (time, value) with zero tangents.
struct Track : FloatKeyTrack {
  Track(std::vector<std::pair<float, float>> k, int trackMode, bool looping, float end) {
    count = (int)k.size();
    keys = new FloatKey[count];
    for (int i = 0; i < count; ++i) keys[i] = {k[i].first, k[i].second, 0, 0};
    mode = trackMode;
    loop = looping;
    loopEnd = end;
  }
};

TEST(FloatKeyTrack, EvaluatesClampedAndLooped) {
  Track linear({{0, 0}, {10, 1}}, 0, false, 0);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(linear, 2.5), 0.25f);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(linear, -3), 0.0f);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(linear, 42), 1.0f);

  Track looping({{0, 0}, {5, 1}}, 0, true, 10);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(looping, 7.5), 0.5f);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(looping, -12.5), 0.5f);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(looping, 22.5), 0.5f);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(looping, 2.5), 0.5f);

  Track hold({{0, 0}, {5, 1}}, -1, false, 0);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(hold, 4.9), 0.0f);
  Track hermite({{0, 0}, {10, 1}}, 1, false, 0);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(hermite, 5), 0.5f);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(hermite, 2.5), 0.15625f);  // 3u^2 - 2u^3
}

TEST(FloatKeyTrack, InterpolationSearchFindsTheSegmentOfUnevenKeys) {
  Track uneven({{0, 0}, {1, 10}, {2, 20}, {3, 30}, {100, 40}, {101, 50}}, 0, false, 0);
  const double xs[] = {0.5, 1.5, 2.5, 50.0, 100.5};
  const float expected[] = {5, 15, 25, 30 + 10 * 47.0f / 97.0f, 45};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(EvaluateFloatTrack(uneven, xs[i]), expected[i]) << xs[i];
}

TEST(FloatKeyTrack, DegenerateTimesStayInsideTheKeys) {
  // Equal key times and an empty loop period must not probe outside the array.
  Track equal({{0, 0}, {0, 1}, {0, 2}, {10, 3}}, 0, true, 0);
  EXPECT_FLOAT_EQ(EvaluateFloatTrack(equal, 5), EvaluateFloatTrack(equal, 0));
  Track reversed({{5, 0}, {1, 1}, {3, 2}}, -1, true, 10);
  float v = EvaluateFloatTrack(reversed, 7);
  EXPECT_TRUE(v == 0 || v == 1 || v == 2);
}

// Both times wrap onto 100, the loop end, where the last key sits: the wrap
// segment from it has no length.
TEST(FloatKeyTrack, LastKeyOnTheLoopEndGivesTheFirstKey) {
  const struct {
    int mode;
    float expected;
  } cases[] = {{0, 3.0f}, {1, 3.0f}, {-1, 7.0f}};
  for (const auto& c : cases) {
    Track track({{0, 3}, {100, 7}}, c.mode, true, 100);
    for (double x : {-100.0, 199.9999999})
      EXPECT_EQ(EvaluateFloatTrack(track, x), c.expected) << "mode " << c.mode << " at " << x;
  }
}

TEST(FloatKeyTrack, ClearKeepsModeLoopAndEnd) {
  Track t({{0, 0}, {1, 1}}, 0, true, 4);
  t.secondFlag = 1;
  t.Clear();
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.keys, nullptr);
  EXPECT_EQ(t.secondFlag, 0);
  EXPECT_EQ(t.mode, 0);
  EXPECT_EQ(t.loop, 1);
  EXPECT_EQ(t.loopEnd, 4.0f);
}

}  // namespace
