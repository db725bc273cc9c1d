// DAZLoader.h - the model file loader's state and the records it collects
// while reading a model text file: meshes by name, materials with their
// texture maps, and Euler rotation keys.
//
// The loader owns every record it lists and what its pointer arrays hold.
// Reset restores the reading state; the destructor frees the lists.
#pragma once

#include <cstdint>

#include "base/DynaMem.h"
#include "base/SearchTree.h"
#include "base/String.h"
#include "engine/D3DXMath.h"
#include "engine/LayerParams.h"
#include "engine/MaterialState.h"
#include "engine/VRK_Texture.h"
#include "textfiles/TextDataFileReader.h"

struct DAZ_EulerRotKey {
  float time = 0.0f;
  float angle = 0.0f;
};

// Sorted by key time.
inline int CompareElements(const DAZ_EulerRotKey& a, const DAZ_EulerRotKey& b) {
  return a.time < b.time ? -1 : (b.time < a.time ? 1 : 0);
}

struct DAZ_MeshLoadInfo {
  int32_t firstVertex = 0;
  int32_t vertexCount = 0;
  int32_t material = -1;
};

struct DAZ_MapInfo final {
  DAZ_MapInfo() = default;
  DAZ_MapInfo(const DAZ_MapInfo&) = delete;
  DAZ_MapInfo& operator=(const DAZ_MapInfo&) = delete;
  // The five buffers, then (by member order) the name and the tracks.
  ~DAZ_MapInfo();

  LayerParams params;
  String name;
  uint8_t* data[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};  // owned
};

struct DAZ_MaterialInfo final {
  // Members die in reverse order: texture, material state, sub-materials,
  // maps, name.
  String name;
  DynaMem<DAZ_MapInfo, 4096, 1> maps;
  DynaMem<DAZ_MaterialInfo, 64, 1> subMaterials;
  MaterialState state;
  VRK_Texture texture;
};

class DAZLoader : public TextDataFileReader {
 public:
  DAZLoader();
  ~DAZLoader();
  DAZLoader(const DAZLoader&) = delete;
  DAZLoader& operator=(const DAZLoader&) = delete;

  // Restores the reading state and frees the pointer arrays' blocks; the
  // lists keep their contents (the destructor frees them).
  void Reset();

  int32_t m_State;
  int32_t m_Pass;
  String m_ObjectName;
  String m_MaterialName;
  String m_MapName;
  SearchTree<DAZ_MeshLoadInfo> m_Meshes;
  DynaMemSort<DAZ_EulerRotKey, 4096, 1> m_EulerKeys[3];
  float m_TimeScale;
  int32_t m_FrameCount;
  float m_Rotation[4];
  uint8_t* m_Buffers[8];  // owned
  uint8_t* m_Streams[8];  // owned
  int32_t m_BufferSizes[8];
  int32_t m_VertexCount;
  int32_t m_FaceCount;
  DynaMem<DAZ_MaterialInfo, 256, 1> m_Materials;
  D3DXMATRIX m_Matrix;
  D3DXVECTOR3 m_BaseScale;
  D3DXVECTOR3 m_Position;
  D3DXVECTOR3 m_Scale;
  D3DXVECTOR3 m_RotationAxis;
  float m_RotationAngle;
  int32_t m_Version;
};
