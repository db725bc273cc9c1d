// VRK_3dObject.h - the framework's animated scene node: a static transform,
// optional position, rotation and scale key chains, a scalar track, an
// optional parent and a stored form inside object files.
//
// Evaluate turns a time into m_LocalMatrix (scale x rotation x translation,
// then the parent's share). The object owns its key chains and indexes; the
// parent is not owned. Error and Warning put m_ObjectName in front of the
// message and hand the result on as text.
#pragma once

#include <cstdint>

#include "base/String.h"
#include "engine/D3DXMath.h"
#include "engine/FloatKeyTrack.h"
#include "engine/KeyFrames.h"
#include "engine/VRK_ResourceBase.h"

class File;

// Version of the object files being read: fields added in 108 and 109 are
// read only from files of at least that version.
extern int ObjectFileVersion;

// When enabled, Load trims every loaded key chain to the window.
struct KeyTimeWindowSettings {
  int enabled;
  float start;
  float end;
};
extern KeyTimeWindowSettings KeyTimeWindow;

const uint16_t kObjectReadId = 0x1234;

class VRK_3dObject : public VRK_ResourceBase {
 public:
  VRK_3dObject();
  ~VRK_3dObject() { Reset(); }
  VRK_3dObject(const VRK_3dObject&) = delete;
  VRK_3dObject& operator=(const VRK_3dObject&) = delete;

  [[noreturn]] void Error(const char* format, ...) override;
  void Warning(const char* format, ...) override;
  virtual void Reserved3(int value) {}  // does nothing; holds virtual slot 3 of the fixed slot order
  virtual int Save(File& file);
  virtual int Load(File& file);
  virtual int Reserved6() { return 0; }  // answers 0; holds virtual slot 6 of the fixed slot order
  // x is the unmapped time; the parent is evaluated first when evaluateParent is set.
  virtual int Evaluate(double x, int evaluateParent, int force);

  // Frees the animation data and restores every field's initial value.
  void Reset();
  // Keeps of each chain the key in effect at start, the keys up to end
  // (shifted by -start) and possibly the last key.
  void TrimKeysToWindow(float start, float end);
  // Checks the stored counts against the chains and builds the lookup indexes.
  void BuildKeyIndex();
  void ApplyParent();

  int m_Tag;
  D3DXMATRIX m_LocalMatrix;
  D3DXMATRIX m_RowMatrix;  // stored as four rows of three; fourth column 0, 0, 0, 1
  // The static transform, stored as one piece of 29 float32.
  D3DXMATRIX m_StoredMatrix;  // stored and loaded, not read by Evaluate
  D3DXVECTOR3 m_BaseScale;
  D3DXVECTOR3 m_Position;
  D3DXVECTOR3 m_Scale;
  D3DXVECTOR3 m_RotationAxis;
  float m_RotationAngle;  // radians
  int m_Frozen;
  int m_Dirty;
  double m_LastTime;
  D3DXMATRIX m_TranslationMatrix;
  D3DXMATRIX m_RotationMatrix;
  D3DXMATRIX m_ScaleMatrix;
  D3DXVECTOR3 m_EvalPosition;
  D3DXVECTOR3 m_EvalScale;
  D3DXQUATERNION m_EvalRotation;
  String m_ObjectName;
  VRK_3dObject* m_Parent;
  String m_SecondName;
  int m_InheritPosition;
  int m_InheritScale;
  int m_InheritRotation;
  int m_InheritFlag3;
  VRK_PosKey* m_PosKeys;
  VRK_RotKey* m_RotKeys;
  VRK_ScaleKey* m_ScaleKeys;
  KeyIndexEntry<VRK_PosKeyData>* m_PosIndex;
  KeyIndexEntry<VRK_RotKeyData>* m_RotIndex;
  KeyIndexEntry<VRK_ScaleKeyData>* m_ScaleIndex;
  int m_NumPosKeys;
  int m_NumRotKeys;
  int m_NumScaleKeys;
  int m_Looping;
  float m_LoopLength;
  FloatKeyTrack m_Track;
  float m_TrackValue;  // the track's value at the last evaluation, in 0..1
  uint8_t m_ExtraFlag;

 private:
  void FreeAnimation();
};
