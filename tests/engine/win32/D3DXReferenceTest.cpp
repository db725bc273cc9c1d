// Our D3DX operations against a d3dx9_30.dll loaded at run time.
//
// The tests run under Wine, so the DLL is Wine's own d3dx9_30.dll: an
// independent reimplementation of D3DX from its documentation, not
// Microsoft's runtime. Agreement with it shows that two implementations read
// the published formulas alike (argument order, row-vector convention,
// shorter-arc slerp), not that either gives Microsoft's results bit for bit.
// The values worked out by hand (D3DXHandValues.h) tie both to the
// mathematics itself.
#include <windows.h>

#include <gtest/gtest.h>

#include "../FloatCompare.h"
#include "engine/D3DXMath.h"
#include "tests/engine/D3DXHandValues.h"

namespace {

typedef D3DXQUATERNION*(WINAPI* SlerpFn)(D3DXQUATERNION*, const D3DXQUATERNION*, const D3DXQUATERNION*,
                                         float);
typedef D3DXMATRIX*(WINAPI* Matrix3fFn)(D3DXMATRIX*, float, float, float);
typedef D3DXMATRIX*(WINAPI* MatrixQuatFn)(D3DXMATRIX*, const D3DXQUATERNION*);
typedef D3DXQUATERNION*(WINAPI* QuatAxisFn)(D3DXQUATERNION*, const D3DXVECTOR3*, float);
typedef D3DXMATRIX*(WINAPI* MatrixAxisFn)(D3DXMATRIX*, const D3DXVECTOR3*, float);
typedef D3DXMATRIX*(WINAPI* MultiplyFn)(D3DXMATRIX*, const D3DXMATRIX*, const D3DXMATRIX*);

class D3DXReference : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Dll = LoadLibraryA("d3dx9_30.dll");
    if (!m_Dll) GTEST_SKIP() << "d3dx9_30.dll is not installed";
  }
  void TearDown() override {
    if (m_Dll) FreeLibrary(m_Dll);
  }
  template <typename Fn>
  Fn Get(const char* name) {
    Fn fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(m_Dll, name)));
    EXPECT_NE(fn, nullptr) << name;
    return fn;
  }
  HMODULE m_Dll = nullptr;
};

void ExpectSame(const float* ours, const float* theirs, int n, const char* what, int row) {
  for (int i = 0; i < n; ++i)
    EXPECT_TRUE(FloatsAgree(ours[i], theirs[i]))
        << what << " case " << row << " element " << i << ": ours " << ours[i] << ", dll " << theirs[i];
}

const D3DXVECTOR3 kAxes[] = {{1, 0, 0}, {0, 1, 0},         {0, 0, 1}, {1, 1, 1}, {0.3f, -0.8f, 0.52f},
                             {2, 0, 0}, {-3.5f, 1.25f, 7}, {0, 0, 0}};
const float kAngles[] = {0.0f, 0.25f, 1.5707963f, -2.0f, 3.1415927f, 5.5f};

TEST_F(D3DXReference, RotationAxisMatrixAndQuaternion) {
  MatrixAxisFn matrixAxis = Get<MatrixAxisFn>("D3DXMatrixRotationAxis");
  QuatAxisFn quatAxis = Get<QuatAxisFn>("D3DXQuaternionRotationAxis");
  MatrixQuatFn matrixQuat = Get<MatrixQuatFn>("D3DXMatrixRotationQuaternion");
  ASSERT_TRUE(matrixAxis && quatAxis && matrixQuat);
  int row = 0;
  for (const D3DXVECTOR3& axis : kAxes) {
    for (float angle : kAngles) {
      D3DXMATRIX ours, theirs;
      D3DXQUATERNION oq, tq;
      D3DXMatrixRotationAxis(&ours, &axis, angle);
      matrixAxis(&theirs, &axis, angle);
      ExpectSame(&ours.m[0][0], &theirs.m[0][0], 16, "D3DXMatrixRotationAxis", row);
      D3DXQuaternionRotationAxis(&oq, &axis, angle);
      quatAxis(&tq, &axis, angle);
      ExpectSame(&oq.x, &tq.x, 4, "D3DXQuaternionRotationAxis", row);
      D3DXMatrixRotationQuaternion(&ours, &tq);
      matrixQuat(&theirs, &tq);
      ExpectSame(&ours.m[0][0], &theirs.m[0][0], 16, "D3DXMatrixRotationQuaternion", row);
      ++row;
    }
  }
}

TEST_F(D3DXReference, Slerp) {
  SlerpFn slerp = Get<SlerpFn>("D3DXQuaternionSlerp");
  ASSERT_TRUE(slerp);
  const D3DXQUATERNION pairs[][2] = {
      {{0, 0, 0, 1}, {0, 0, 0.70710677f, 0.70710677f}},
      {{0, 0, 0, 1}, {0, 0, -0.70710677f, -0.70710677f}},  // opposite hemisphere
      {{0.5f, 0.5f, 0.5f, 0.5f}, {0.1f, -0.7f, 0.1f, 0.7f}},
      {{0, 0, 0, 1}, {0, 0.0001f, 0, 1}},  // nearly equal: linear branch
      {{1, 0, 0, 0}, {0, 1, 0, 0}},
      {{0.2f, 0.3f, 0.4f, 0.8f}, {0.9f, 0.1f, -0.2f, 0.3f}},  // not of unit length
  };
  const float ts[] = {0.0f, 0.1f, 0.5f, 0.75f, 1.0f, 1.5f, -0.25f};
  int row = 0;
  for (const auto& pair : pairs) {
    for (float t : ts) {
      D3DXQUATERNION ours, theirs;
      D3DXQuaternionSlerp(&ours, &pair[0], &pair[1], t);
      slerp(&theirs, &pair[0], &pair[1], t);
      ExpectSame(&ours.x, &theirs.x, 4, "D3DXQuaternionSlerp", row);
      ++row;
    }
  }
}

TEST_F(D3DXReference, TranslationScalingAndMultiply) {
  Matrix3fFn translation = Get<Matrix3fFn>("D3DXMatrixTranslation");
  Matrix3fFn scaling = Get<Matrix3fFn>("D3DXMatrixScaling");
  MultiplyFn multiply = Get<MultiplyFn>("D3DXMatrixMultiply");
  MatrixAxisFn matrixAxis = Get<MatrixAxisFn>("D3DXMatrixRotationAxis");
  ASSERT_TRUE(translation && scaling && multiply && matrixAxis);
  const float triples[][3] = {{0, 0, 0}, {1, 2, 3}, {-4.5f, 0.125f, 1e6f}, {2, 2, 0.5f}};
  int row = 0;
  for (const auto& a : triples) {
    for (const auto& b : triples) {
      D3DXMATRIX ot, tt, os, ts, om, tm;
      D3DXMatrixTranslation(&ot, a[0], a[1], a[2]);
      translation(&tt, a[0], a[1], a[2]);
      ExpectSame(&ot.m[0][0], &tt.m[0][0], 16, "D3DXMatrixTranslation", row);
      D3DXMatrixScaling(&os, b[0], b[1], b[2]);
      scaling(&ts, b[0], b[1], b[2]);
      ExpectSame(&os.m[0][0], &ts.m[0][0], 16, "D3DXMatrixScaling", row);
      D3DXMATRIX r;
      D3DXVECTOR3 axis = {a[0] + 0.5f, b[1], 1.0f};
      matrixAxis(&r, &axis, a[1] - b[2]);
      D3DXMATRIX sr;
      multiply(&sr, &ts, &r);
      D3DXMatrixMultiply(&om, &sr, &tt);
      multiply(&tm, &sr, &tt);
      ExpectSame(&om.m[0][0], &tm.m[0][0], 16, "D3DXMatrixMultiply", row);
      ++row;
    }
  }
}

TEST_F(D3DXReference, DllAgreesWithValuesWorkedOutByHand) {
  SlerpFn slerp = Get<SlerpFn>("D3DXQuaternionSlerp");
  QuatAxisFn quatAxis = Get<QuatAxisFn>("D3DXQuaternionRotationAxis");
  MatrixAxisFn matrixAxis = Get<MatrixAxisFn>("D3DXMatrixRotationAxis");
  MatrixQuatFn matrixQuat = Get<MatrixQuatFn>("D3DXMatrixRotationQuaternion");
  Matrix3fFn translation = Get<Matrix3fFn>("D3DXMatrixTranslation");
  Matrix3fFn scaling = Get<Matrix3fFn>("D3DXMatrixScaling");
  MultiplyFn multiply = Get<MultiplyFn>("D3DXMatrixMultiply");
  ASSERT_TRUE(slerp && quatAxis && matrixAxis && matrixQuat && translation && scaling && multiply);
  ExpectHandValues({slerp, quatAxis, matrixAxis, matrixQuat, translation, scaling, multiply});
}

}  // namespace
