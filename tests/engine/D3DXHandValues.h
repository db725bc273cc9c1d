// D3DXHandValues.h - results of the D3DX operations worked out by hand, each
// with its one-line derivation, for checking any implementation of them: our
// own code on both builds, and the d3dx9_30.dll that Wine provides.
//
// Matrices are in the row-vector convention of D3DX: a point p becomes p x M,
// so row i is the image of axis i.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/D3DXMath.h"
#include "tests/engine/FloatCompare.h"

// One implementation of the operations the engine uses.
struct D3DXOperations {
  std::function<void(D3DXQUATERNION*, const D3DXQUATERNION*, const D3DXQUATERNION*, float)> slerp;
  std::function<void(D3DXQUATERNION*, const D3DXVECTOR3*, float)> quaternionRotationAxis;
  std::function<void(D3DXMATRIX*, const D3DXVECTOR3*, float)> matrixRotationAxis;
  std::function<void(D3DXMATRIX*, const D3DXQUATERNION*)> matrixRotationQuaternion;
  std::function<void(D3DXMATRIX*, float, float, float)> translation;
  std::function<void(D3DXMATRIX*, float, float, float)> scaling;
  std::function<void(D3DXMATRIX*, const D3DXMATRIX*, const D3DXMATRIX*)> multiply;
};

inline D3DXOperations OurD3DXOperations() {
  return {
      D3DXQuaternionSlerp,   D3DXQuaternionRotationAxis, D3DXMatrixRotationAxis, D3DXMatrixRotationQuaternion,
      D3DXMatrixTranslation, D3DXMatrixScaling,          D3DXMatrixMultiply};
}

struct D3DXHandValue {
  const char* derivation;
  std::function<std::vector<float>(const D3DXOperations&)> compute;
  std::vector<float> expected;
};

inline std::vector<float> Floats(const D3DXQUATERNION& q) { return {q.x, q.y, q.z, q.w}; }
inline std::vector<float> Floats(const D3DXMATRIX& m) { return {&m.m[0][0], &m.m[0][0] + 16}; }

inline std::vector<D3DXHandValue> D3DXHandValues() {
  const D3DXQUATERNION identity = {0, 0, 0, 1};
  const D3DXQUATERNION quarterZ = {0, 0, 0.70710678f, 0.70710678f};  // (0, 0, sin 45, cos 45)
  auto slerp = [identity](D3DXQUATERNION to, float t) {
    return [identity, to, t](const D3DXOperations& d) {
      D3DXQUATERNION r;
      d.slerp(&r, &identity, &to, t);
      return Floats(r);
    };
  };
  auto quaternionAxis = [](D3DXVECTOR3 axis, float angle) {
    return [axis, angle](const D3DXOperations& d) {
      D3DXQUATERNION r;
      d.quaternionRotationAxis(&r, &axis, angle);
      return Floats(r);
    };
  };
  auto matrixAxis = [](D3DXVECTOR3 axis, float angle) {
    return [axis, angle](const D3DXOperations& d) {
      D3DXMATRIX r;
      d.matrixRotationAxis(&r, &axis, angle);
      return Floats(r);
    };
  };
  auto scaledThenMoved = [](bool scaleFirst) {
    return [scaleFirst](const D3DXOperations& d) {
      D3DXMATRIX s, t, r;
      d.scaling(&s, 2, 3, 4);
      d.translation(&t, 1, 2, 3);
      if (scaleFirst)
        d.multiply(&r, &s, &t);
      else
        d.multiply(&r, &t, &s);
      return Floats(r);
    };
  };
  return {
      {"slerp halfway to a quarter turn about z is an eighth turn: (0, 0, sin 22.5, cos 22.5)",
       slerp(quarterZ, 0.5f),
       {0, 0, 0.38268343f, 0.92387953f}},
      {"a third of the way is 30 degrees: (0, 0, sin 15, cos 15)",
       slerp(quarterZ, 1.0f / 3),
       {0, 0, 0.25881905f, 0.96592583f}},
      {"towards -q, the same rotation, slerp takes the short way: again (0, 0, sin 22.5, cos 22.5)",
       slerp({0, 0, -0.70710678f, -0.70710678f}, 0.5f),
       {0, 0, 0.38268343f, 0.92387953f}},
      {"60 degrees about (0, 0, 2), the axis normalised: (0, 0, sin 30, cos 30)",
       quaternionAxis({0, 0, 2}, 1.04719755f),
       {0, 0, 0.5f, 0.86602540f}},
      {"120 degrees about (1, 1, 1): (1, 1, 1) / sqrt 3 x sin 60, cos 60, every part 0.5",
       quaternionAxis({1, 1, 1}, 2.09439510f),
       {0.5f, 0.5f, 0.5f, 0.5f}},
      {"120 degrees about (1, 1, 1) turns x into y, y into z and z into x",
       matrixAxis({1, 1, 1}, 2.09439510f),
       {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
      {"a quarter turn about x turns y into z and z into -y",
       matrixAxis({1, 0, 0}, 1.57079633f),
       {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}},
      {"the quaternion (0, 0, sin 45, cos 45), a quarter turn about z, turns x into y and y into -x",
       [quarterZ](const D3DXOperations& d) {
         D3DXMATRIX r;
         d.matrixRotationQuaternion(&r, &quarterZ);
         return Floats(r);
       },
       {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"scaling (2, 3, 4) times translation (1, 2, 3): the diagonal, then the translation row",
       scaledThenMoved(true),
       {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1}},
      {"translation (1, 2, 3) times scaling (2, 3, 4): the translation is scaled too, (2, 6, 12)",
       scaledThenMoved(false),
       {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 2, 6, 12, 1}},
  };
}

// Every hand value, computed by `operations`, agrees to a few float steps.
inline void ExpectHandValues(const D3DXOperations& operations) {
  for (const D3DXHandValue& value : D3DXHandValues()) {
    SCOPED_TRACE(value.derivation);
    std::vector<float> got = value.compute(operations);
    ASSERT_EQ(got.size(), value.expected.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(FloatsAgree(got[i], value.expected[i], 4, 1e-6f))
          << "element " << i << ": " << got[i] << ", by hand " << value.expected[i];
  }
}
