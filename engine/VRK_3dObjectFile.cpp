// The stored form of a 3D object inside object files (little-endian, packed).
#include "engine/VRK_3dObject.h"
#include "files/File.h"

namespace {

void WriteFloats(File& file, const float* values, int n) { file.Write(n * 4, values); }
void ReadFloats(File& file, float* values, int n) { file.Read(n * 4, values); }

// Number of keys written; a chain without a head writes nothing.
template <class T>
int WriteChain(File& file, VRK_KeyBase<T>* head) {
  return head ? head->Write(file) : 0;
}

template <class T>
void ReadChain(File& file, VRK_KeyBase<T>*& head, int& count) {
  file.Read(4, &count);
  if (count <= 0) return;
  head = new VRK_KeyBase<T>;
  head->Read(file);
}

}  // namespace

int VRK_3dObject::Save(File& file) {
  uint16_t id = kObjectReadId;
  file.Write(2, &id);
  file.Write(4, &m_Tag);
  WriteFloats(file, &m_StoredMatrix._11, 16);
  WriteFloats(file, &m_BaseScale.x, 3);
  WriteFloats(file, &m_Position.x, 3);
  WriteFloats(file, &m_Scale.x, 3);
  WriteFloats(file, &m_RotationAxis.x, 3);
  WriteFloats(file, &m_RotationAngle, 1);
  for (int row = 0; row < 4; ++row) WriteFloats(file, m_RowMatrix.m[row], 3);
  file.WriteString(m_ObjectName);
  file.WriteString(m_SecondName);
  uint8_t flags = (m_InheritPosition ? 1 : 0) | (m_InheritScale ? 2 : 0) | (m_InheritRotation ? 4 : 0) |
                  (m_InheritFlag3 ? 8 : 0);
  file.Write(1, &flags);

  // A missing chain counts as 0 keys: a count above 0 without its records
  // would make the reader take the following fields for keys.
  file.Write(4, &m_NumPosKeys);
  if (WriteChain(file, m_PosKeys) != m_NumPosKeys) Error("numPosKey does not match actual size");
  file.Write(4, &m_NumRotKeys);
  if (WriteChain(file, m_RotKeys) != m_NumRotKeys) Error("numRotKey does not match actual size");
  file.Write(4, &m_NumScaleKeys);
  if (WriteChain(file, m_ScaleKeys) != m_NumScaleKeys) Error("numScaleKey does not match actual size");

  file.Write(4, &m_Looping);
  file.Write(4, &m_LoopLength);
  file.Write(4, &m_TrackValue);
  m_Track.Write(file);
  file.Write(1, &m_ExtraFlag);
  return 1;
}

int VRK_3dObject::Load(File& file) {
  Reset();
  uint16_t id = 0;
  file.Read(2, &id);
  if (id != kObjectReadId) Error("Invalid file read id, file: %s", file.GetFileName().GetText());

  file.Read(4, &m_Tag);
  ReadFloats(file, &m_StoredMatrix._11, 16);
  ReadFloats(file, &m_BaseScale.x, 3);
  ReadFloats(file, &m_Position.x, 3);
  ReadFloats(file, &m_Scale.x, 3);
  ReadFloats(file, &m_RotationAxis.x, 3);
  ReadFloats(file, &m_RotationAngle, 1);
  for (int row = 0; row < 4; ++row) {
    ReadFloats(file, m_RowMatrix.m[row], 3);
    m_RowMatrix.m[row][3] = row == 3 ? 1.0f : 0.0f;
  }
  file.ReadString(m_ObjectName);
  file.ReadString(m_SecondName);
  uint8_t flags = 0;
  file.Read(1, &flags);
  m_InheritPosition = flags & 1;
  m_InheritScale = (flags >> 1) & 1;
  m_InheritRotation = (flags >> 2) & 1;
  m_InheritFlag3 = (flags >> 3) & 1;

  ReadChain(file, m_PosKeys, m_NumPosKeys);
  ReadChain(file, m_RotKeys, m_NumRotKeys);
  ReadChain(file, m_ScaleKeys, m_NumScaleKeys);

  file.Read(4, &m_Looping);
  file.Read(4, &m_LoopLength);
  if (ObjectFileVersion >= 108) {
    file.Read(4, &m_TrackValue);
    m_Track.Read(file);
  }
  if (ObjectFileVersion >= 109) file.Read(1, &m_ExtraFlag);

  if (KeyTimeWindow.enabled) TrimKeysToWindow(KeyTimeWindow.start, KeyTimeWindow.end);
  BuildKeyIndex();
  Evaluate(0.0, 1, 0);
  m_Dirty = 1;
  return 1;
}
