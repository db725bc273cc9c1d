#include "engine/KeyFrames.h"

namespace {

D3DXVECTOR3 Lerp(const D3DXVECTOR3& a, const D3DXVECTOR3& b, float u) {
  D3DXVECTOR3 r = {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y), a.z + u * (b.z - a.z)};
  return r;
}

// The in-tangent of the end key is subtracted: the stored tangents point
// along the curve on both sides of a key.
D3DXVECTOR3 Hermite(const VRK_PosKeyData& k0, const VRK_PosKeyData& k1, float u) {
  float u2 = u * u;
  float u3 = u2 * u;
  float h1 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  float h2 = u3 - 2.0f * u2 + u;
  float h3 = 3.0f * u2 - 2.0f * u3;
  float h4 = u3 - u2;
  D3DXVECTOR3 r = {h1 * k0.value.x + h2 * k0.outTangent.x + h3 * k1.value.x - h4 * k1.inTangent.x,
                   h1 * k0.value.y + h2 * k0.outTangent.y + h3 * k1.value.y - h4 * k1.inTangent.y,
                   h1 * k0.value.z + h2 * k0.outTangent.z + h3 * k1.value.z - h4 * k1.inTangent.z};
  return r;
}

D3DXVECTOR3 Segment(const VRK_PosKeyData& k0, const VRK_PosKeyData& k1, uint16_t mode, float u) {
  if (mode == 0) return Lerp(k0.value, k1.value, u);
  if (mode == 1) return Hermite(k0, k1, u);
  return k0.value;
}

template <class T>
D3DXVECTOR3 InterpolateVectorKeys(float t, const VRK_KeyBase<T>* k0, const VRK_KeyBase<T>* head,
                                  KeyLoop loop) {
  if (t < k0->time) return k0->data.value;
  if (k0->next) {
    const VRK_KeyBase<T>* k1 = k0->next;
    float u = (t - k0->time) / (k1->time - k0->time);
    return Segment(k0->data, k1->data, k0->interpolation, u);
  }
  if (loop.looping && loop.length > 0.0f) {
    float span = loop.length - k0->time;
    // A last key on the loop end leaves the wrap no length: the time is the
    // loop's start, where the first key holds (a held key keeps holding).
    if (span == 0.0f) return k0->interpolation <= 1 ? head->data.value : k0->data.value;
    return Segment(k0->data, head->data, k0->interpolation, (t - k0->time) / span);
  }
  return k0->data.value;
}

D3DXQUATERNION Slerp(const D3DXQUATERNION& a, const D3DXQUATERNION& b, float s) {
  D3DXQUATERNION r;
  D3DXQuaternionSlerp(&r, &a, &b, s);
  return r;
}

}  // namespace

D3DXVECTOR3 InterpolateVector(float t, const VRK_PosKey* k0, const VRK_PosKey* head, KeyLoop loop) {
  return InterpolateVectorKeys(t, k0, head, loop);
}

D3DXVECTOR3 InterpolateVector(float t, const VRK_ScaleKey* k0, const VRK_ScaleKey* head, KeyLoop loop) {
  return InterpolateVectorKeys(t, k0, head, loop);
}

D3DXQUATERNION InterpolateRotation(float t, const VRK_RotKey* k0, const VRK_RotKey* head, KeyLoop loop) {
  const VRK_RotKeyData& d0 = k0->data;
  if (t < k0->time) return d0.q;
  if (k0->next) {
    const VRK_RotKeyData& d1 = k0->next->data;
    float u = (t - k0->time) / (k0->next->time - k0->time);
    if (k0->interpolation <= 1) return Slerp(d0.q, d1.q, u);
    if (k0->interpolation != 2) return d0.q;
    // Eased segment through the two control quaternions (a squad-like
    // construction with the shape of both keys bending the blend weights).
    float e = EaseCurve(u, d0.params[8], d1.params[7]);
    float a = (1.0f + d1.params[5]) * e;
    float b = 1.0f - (1.0f - e) * (1.0f + d0.params[5]);
    D3DXQUATERNION q1 = Slerp(d0.q, d0.qOut, a);
    D3DXQUATERNION q2 = Slerp(d0.qOut, d1.qIn, e);
    D3DXQUATERNION q3 = Slerp(d1.qIn, d1.q, b);
    D3DXQUATERNION r1 = Slerp(q1, q2, a);
    D3DXQUATERNION r2 = Slerp(q2, q3, b);
    return Slerp(r1, r2, e);
  }
  if (loop.looping && loop.length > 0.0f && k0->interpolation <= 2) {
    float span = loop.length - k0->time;
    if (span == 0.0f) return head->data.q;  // as for vectors: the first key holds
    return Slerp(d0.q, head->data.q, (t - k0->time) / span);
  }
  return d0.q;
}

float EaseCurve(float a, float b, float c) {
  float s = b + c;
  if (s == 0.0f) return a;
  if (s > 1.0f) {
    b = b / s;
    c = c / s;
  }
  float g = 1.0f / (2.0f - b - c);
  if (a < b) return g * a * a / b;
  // Without ease-in (c = 0) the linear part reaches the segment's end (it is
  // 1 at a = 1); the last formula would divide 0 by 0 there.
  if (a < 1.0f - c || c == 0.0f) return g * (2.0f * a - b);
  return 1.0f - g * (1.0f - a) * (1.0f - a) / c;
}
