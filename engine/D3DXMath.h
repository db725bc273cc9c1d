// D3DXMath.h - the few D3DX 9 vector, quaternion and matrix operations the
// engine uses, as our own code on every build.
//
// The records have the memory layout of the D3DX ones (three or four floats,
// a row-major 4x4 float matrix in row-vector convention), so they can be
// handed to the real d3dx9_30.dll; that library is never import-linked and no
// d3dx9 header is included anywhere, so the names live in the global
// namespace. Every function returns its out pointer, as D3DX does, and lets
// the out record alias an input.
#pragma once

struct D3DXVECTOR3 {
  float x, y, z;
};

struct D3DXQUATERNION {
  float x, y, z, w;
};

struct D3DXMATRIX {
  union {
    struct {
      float _11, _12, _13, _14;
      float _21, _22, _23, _24;
      float _31, _32, _33, _34;
      float _41, _42, _43, _44;
    };
    float m[4][4];
  };
};

static_assert(sizeof(D3DXVECTOR3) == 12, "D3DXVECTOR3 layout");
static_assert(sizeof(D3DXQUATERNION) == 16, "D3DXQUATERNION layout");
static_assert(sizeof(D3DXMATRIX) == 64, "D3DXMATRIX layout");

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out);

// Spherical interpolation along the shorter arc: t = 0 gives q1, t = 1 gives
// q2 (or -q2 when the two lie in opposite hemispheres).
D3DXQUATERNION* D3DXQuaternionSlerp(D3DXQUATERNION* out, const D3DXQUATERNION* q1, const D3DXQUATERNION* q2,
                                    float t);

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z);
D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float sx, float sy, float sz);
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q);

// The axis need not be of unit length; it is normalised first.
D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle);
D3DXMATRIX* D3DXMatrixRotationAxis(D3DXMATRIX* out, const D3DXVECTOR3* axis, float angle);

// out = m1 x m2: a point transformed by out is transformed by m1, then m2.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* m1, const D3DXMATRIX* m2);
