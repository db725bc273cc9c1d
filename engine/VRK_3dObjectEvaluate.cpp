// Evaluation of a 3D object's local matrix and the parent's share of it.
#include <cmath>

#include "base/Timer.h"
#include "engine/VRK_3dObject.h"

int VRK_3dObject::Evaluate(double x, int evaluateParent, int force) {
  if (m_Frozen) return 1;
  if (x == m_LastTime && !m_Dirty && !force) return 1;

  float t = (float)(m_Looping ? WrapValue(x, m_LoopLength) : (x < 0.0 ? 0.0 : x));
  KeyLoop loop = {m_Looping, m_LoopLength};

  if (m_PosKeys) {
    VRK_PosKey* k0 = FindKey(m_PosKeys, m_PosIndex, m_NumPosKeys, t);
    m_EvalPosition = InterpolateVector(t, k0, m_PosKeys, loop);
  } else {
    m_EvalPosition = m_Position;
  }
  D3DXMatrixTranslation(&m_TranslationMatrix, m_EvalPosition.x, m_EvalPosition.y, m_EvalPosition.z);

  if (m_ScaleKeys) {
    VRK_ScaleKey* k0 = FindKey(m_ScaleKeys, m_ScaleIndex, m_NumScaleKeys, t);
    m_EvalScale = InterpolateVector(t, k0, m_ScaleKeys, loop);
  } else {
    m_EvalScale = m_Scale;
  }
  D3DXMatrixScaling(&m_ScaleMatrix, m_EvalScale.x, m_EvalScale.y, m_EvalScale.z);
  m_ScaleMatrix._11 *= m_BaseScale.x;
  m_ScaleMatrix._22 *= m_BaseScale.y;
  m_ScaleMatrix._33 *= m_BaseScale.z;

  if (m_RotKeys) {
    VRK_RotKey* k0 = FindKey(m_RotKeys, m_RotIndex, m_NumRotKeys, t);
    m_EvalRotation = InterpolateRotation(t, k0, m_RotKeys, loop);
    D3DXMatrixRotationQuaternion(&m_RotationMatrix, &m_EvalRotation);
  } else {
    D3DXQuaternionRotationAxis(&m_EvalRotation, &m_RotationAxis, m_RotationAngle);
    D3DXMatrixRotationAxis(&m_RotationMatrix, &m_RotationAxis, m_RotationAngle);
  }

  D3DXMatrixMultiply(&m_LocalMatrix, &m_ScaleMatrix, &m_RotationMatrix);
  D3DXMatrixMultiply(&m_LocalMatrix, &m_LocalMatrix, &m_TranslationMatrix);

  if (m_Track.count > 0 && m_Track.keys) {
    float v = EvaluateFloatTrack(m_Track, t);
    m_TrackValue = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  }
  m_LastTime = t;

  if (m_Parent) {
    if (evaluateParent) m_Parent->Evaluate(x, 1, 0);
    ApplyParent();
  }
  m_Dirty = 0;
  return 1;
}

void VRK_3dObject::ApplyParent() {
  const D3DXMATRIX& p = m_Parent->m_LocalMatrix;
  int all = m_InheritPosition && m_InheritScale && m_InheritRotation && m_InheritFlag3;
  int none = !m_InheritPosition && !m_InheritScale && !m_InheritRotation && !m_InheritFlag3;
  if (none) return;
  if (all) {
    D3DXMatrixMultiply(&m_LocalMatrix, &m_LocalMatrix, &p);
    return;
  }

  // Split the parent into translation, per-axis scale and pure rotation. A
  // row of length 0 (the parent scaled to nothing on that axis) stays 0:
  // dividing it would make the whole child NaN.
  D3DXMATRIX m = p;
  m._41 = m._42 = m._43 = 0.0f;
  float s[3];
  for (int i = 0; i < 3; ++i) {
    s[i] = std::sqrt(m.m[i][0] * m.m[i][0] + m.m[i][1] * m.m[i][1] + m.m[i][2] * m.m[i][2]);
    if (s[i] == 0.0f) continue;
    for (int j = 0; j < 3; ++j) m.m[i][j] /= s[i];
  }
  D3DXMATRIX q;
  D3DXMatrixIdentity(&q);
  if (m_InheritScale) {
    q._11 = s[0];
    q._22 = s[1];
    q._33 = s[2];
  }
  if (m_InheritRotation) D3DXMatrixMultiply(&q, &q, &m);
  if (m_InheritPosition) {
    q._41 = p._41;
    q._42 = p._42;
    q._43 = p._43;
  }
  D3DXMatrixMultiply(&m_LocalMatrix, &m_LocalMatrix, &q);
}
