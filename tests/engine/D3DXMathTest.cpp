#include "engine/D3DXMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FloatCompare.h"
#include "tests/engine/D3DXHandValues.h"

namespace {

const float kHalfPi = 1.57079632679f;

void ExpectMatrix(const D3DXMATRIX& m, const float (&expected)[16]) {
  for (int i = 0; i < 16; ++i)
    EXPECT_TRUE(FloatsAgree(m.m[i / 4][i % 4], expected[i], 4, 1e-6f))
        << "element " << i / 4 + 1 << i % 4 + 1 << ": " << m.m[i / 4][i % 4] << " vs " << expected[i];
}

// Row-vector convention: a point p becomes p x M.
D3DXVECTOR3 Transform(const D3DXMATRIX& m, D3DXVECTOR3 p) {
  D3DXVECTOR3 r = {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41,
                   p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
                   p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43};
  return r;
}

TEST(D3DXMath, TranslationAndScalingPlaceTheirValues) {
  D3DXMATRIX m;
  D3DXMatrixTranslation(&m, 1, 2, 3);
  ExpectMatrix(m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1});
  D3DXMatrixScaling(&m, 2, 3, 4);
  ExpectMatrix(m, {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
}

TEST(D3DXMath, RotationAboutYTurnsXIntoMinusZ) {
  D3DXVECTOR3 axis = {0, 1, 0};
  D3DXMATRIX byAxis, byQuat;
  D3DXQUATERNION q;
  D3DXMatrixRotationAxis(&byAxis, &axis, kHalfPi);
  D3DXQuaternionRotationAxis(&q, &axis, kHalfPi);
  D3DXMatrixRotationQuaternion(&byQuat, &q);
  const float expected[16] = {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  ExpectMatrix(byAxis, expected);
  ExpectMatrix(byQuat, expected);
  D3DXVECTOR3 p = Transform(byAxis, {1, 0, 0});
  EXPECT_NEAR(p.z, -1.0f, 1e-6f);
}

TEST(D3DXMath, RotationAxisIsNormalised) {
  D3DXVECTOR3 unit = {0, 0, 1}, longer = {0, 0, 5};
  D3DXQUATERNION a, b;
  D3DXQuaternionRotationAxis(&a, &unit, 1.0f);
  D3DXQuaternionRotationAxis(&b, &longer, 1.0f);
  EXPECT_FLOAT_EQ(a.z, b.z);
  EXPECT_FLOAT_EQ(a.w, b.w);
}

TEST(D3DXMath, MultiplyAppliesTheLeftMatrixFirstAndAllowsAliasing) {
  D3DXMATRIX s, t, st, ts;
  D3DXMatrixScaling(&s, 2, 2, 2);
  D3DXMatrixTranslation(&t, 1, 0, 0);
  D3DXMatrixMultiply(&st, &s, &t);
  D3DXMatrixMultiply(&ts, &t, &s);
  EXPECT_FLOAT_EQ(Transform(st, {1, 0, 0}).x, 3.0f);
  EXPECT_FLOAT_EQ(Transform(ts, {1, 0, 0}).x, 4.0f);
  D3DXMatrixMultiply(&s, &s, &t);
  ExpectMatrix(s, {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 0, 0, 1});
}

TEST(D3DXMath, AgreesWithValuesWorkedOutByHand) { ExpectHandValues(OurD3DXOperations()); }

TEST(D3DXMath, SlerpEndsAndMiddleAndShorterArc) {
  D3DXVECTOR3 z = {0, 0, 1};
  D3DXQUATERNION q0 = {0, 0, 0, 1}, q90, q45, r;
  D3DXQuaternionRotationAxis(&q90, &z, kHalfPi);
  D3DXQuaternionRotationAxis(&q45, &z, kHalfPi / 2);
  D3DXQuaternionSlerp(&r, &q0, &q90, 0.0f);
  EXPECT_FLOAT_EQ(r.w, 1.0f);
  D3DXQuaternionSlerp(&r, &q0, &q90, 1.0f);
  EXPECT_FLOAT_EQ(r.z, q90.z);
  D3DXQuaternionSlerp(&r, &q0, &q90, 0.5f);
  EXPECT_TRUE(FloatsAgree(r.z, q45.z, 4));
  EXPECT_TRUE(FloatsAgree(r.w, q45.w, 4));
  // -q90 is the same rotation; the result must not take the long way round.
  D3DXQUATERNION minus = {-q90.x, -q90.y, -q90.z, -q90.w};
  D3DXQuaternionSlerp(&r, &q0, &minus, 0.5f);
  EXPECT_TRUE(FloatsAgree(r.z, q45.z, 4));
  EXPECT_TRUE(FloatsAgree(r.w, q45.w, 4));
}

}  // namespace
