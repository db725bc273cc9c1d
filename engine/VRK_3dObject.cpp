#include "engine/VRK_3dObject.h"

#include <cstdarg>
#include <cstring>

#include "base/PrefixedMessage.h"

int ObjectFileVersion = 110;
KeyTimeWindowSettings KeyTimeWindow = {0, 0.0f, 0.0f};

VRK_3dObject::VRK_3dObject()
    : m_PosKeys(nullptr),
      m_RotKeys(nullptr),
      m_ScaleKeys(nullptr),
      m_PosIndex(nullptr),
      m_RotIndex(nullptr),
      m_ScaleIndex(nullptr) {
  SetName("VRK_3dObject");
  Reset();
}

PREFIXED_REPORT(VRK_3dObject, Error, m_ObjectName.GetText(), text, RaiseError(text))
PREFIXED_REPORT(VRK_3dObject, Warning, m_ObjectName.GetText(), text, ReportWarning(text))

void VRK_3dObject::FreeAnimation() {
  FreeKeyChain(m_PosKeys);
  FreeKeyChain(m_RotKeys);
  FreeKeyChain(m_ScaleKeys);
  m_PosKeys = nullptr;
  m_RotKeys = nullptr;
  m_ScaleKeys = nullptr;
  delete[] m_PosIndex;
  delete[] m_RotIndex;
  delete[] m_ScaleIndex;
  m_PosIndex = nullptr;
  m_RotIndex = nullptr;
  m_ScaleIndex = nullptr;
  m_Track.Clear();
}

void VRK_3dObject::Reset() {
  FreeAnimation();
  m_Tag = 0;
  D3DXMatrixIdentity(&m_LocalMatrix);
  D3DXMatrixIdentity(&m_RowMatrix);
  D3DXMatrixIdentity(&m_StoredMatrix);
  m_BaseScale = {1.0f, 1.0f, 1.0f};
  m_Position = {0.0f, 0.0f, 0.0f};
  m_Scale = {1.0f, 1.0f, 1.0f};
  m_RotationAxis = {0.0f, 0.0f, 0.0f};
  m_RotationAngle = 0.0f;
  m_Frozen = 0;
  m_Dirty = 1;
  m_LastTime = 0.0;
  D3DXMatrixIdentity(&m_TranslationMatrix);
  D3DXMatrixIdentity(&m_RotationMatrix);
  D3DXMatrixIdentity(&m_ScaleMatrix);
  m_EvalPosition = {0.0f, 0.0f, 0.0f};
  m_EvalScale = {1.0f, 1.0f, 1.0f};
  m_EvalRotation = {0.0f, 0.0f, 0.0f, 1.0f};
  m_ObjectName = "*undefined*";
  m_SecondName = (const char*)nullptr;
  m_Parent = nullptr;
  m_InheritPosition = m_InheritScale = m_InheritRotation = m_InheritFlag3 = 1;
  m_NumPosKeys = m_NumRotKeys = m_NumScaleKeys = 0;
  m_Looping = 0;
  m_LoopLength = 100.0f;
  m_Track.mode = 1;
  m_Track.loop = 0;
  m_Track.loopEnd = 0.0f;
  m_TrackValue = 1.0f;
  m_ExtraFlag = 0;
}

namespace {

// Removes the keys of one chain outside [start, end] and shifts the rest by
// -start; count follows the removals.
template <class T>
void TrimChain(VRK_KeyBase<T>* key, int& count, float start, float end) {
  while (key) {
    VRK_KeyBase<T>* next = key->next;
    bool remove = (key->time < start && next && next->time <= start) || key->time > end;
    if (!remove) {
      key->time -= start;
      key = next;
      continue;
    }
    if (!next) return;
    key->time = next->time;
    key->next = next->next;
    key->word = next->word;
    key->data = next->data;
    key->interpolation = next->interpolation;
    delete next;
    --count;
  }
}

template <class T>
KeyIndexEntry<T>* BuildIndex(VRK_KeyBase<T>* head, int count) {
  KeyIndexEntry<T>* index = new KeyIndexEntry<T>[count];
  int i = 0;
  for (VRK_KeyBase<T>* key = head; key; key = key->next, ++i) index[i] = {key, key->time};
  return index;
}

}  // namespace

void VRK_3dObject::TrimKeysToWindow(float start, float end) {
  TrimChain(m_PosKeys, m_NumPosKeys, start, end);
  TrimChain(m_RotKeys, m_NumRotKeys, start, end);
  TrimChain(m_ScaleKeys, m_NumScaleKeys, start, end);
}

void VRK_3dObject::BuildKeyIndex() {
  delete[] m_PosIndex;
  delete[] m_RotIndex;
  delete[] m_ScaleIndex;
  m_PosIndex = nullptr;
  m_RotIndex = nullptr;
  m_ScaleIndex = nullptr;
  if (CountKeys(m_PosKeys) != m_NumPosKeys) Error("Check: Pos key numbers don't match");
  if (m_NumPosKeys) m_PosIndex = BuildIndex(m_PosKeys, m_NumPosKeys);
  if (CountKeys(m_RotKeys) != m_NumRotKeys) Error("Check: Rot key numbers don't match");
  if (m_NumRotKeys) m_RotIndex = BuildIndex(m_RotKeys, m_NumRotKeys);
  if (CountKeys(m_ScaleKeys) != m_NumScaleKeys) Error("Check: Scale key numbers don't match");
  if (m_NumScaleKeys) m_ScaleIndex = BuildIndex(m_ScaleKeys, m_NumScaleKeys);
}
