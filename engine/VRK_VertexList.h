// VRK_VertexList.h - an animated 3D object that also carries a run of
// vertices of one Direct3D primitive type and the buffer that holds them.
//
// VRK_VertexListTemp<T> fixes the vertex format by type and adds nothing
// else; every list is named "VRK_ListBase". The buffer is the list's own.
#pragma once

#include <cstdint>

#include "engine/VRK_3dObject.h"
#include "engine/VertexFormats.h"
#include "platform/D3D9.h"

class VRK_VertexListBase {
 public:
  int32_t m_Words[12] = {};
};

class VRK_VertexList : public VRK_VertexListBase, public VRK_3dObject {
 public:
  VRK_VertexList();
  ~VRK_VertexList();

  // m_PrimitiveCount from m_VertexCount for m_PrimitiveType (D3DPT_* 1 to 6);
  // another type is reported through Error and leaves the count unchanged.
  void UpdatePrimitiveCount();
  // Releases the buffer (vertex count 0), then resets the 3D object part.
  void ReleaseBuffer();

  IDirect3DVertexBuffer9* m_Buffer;
  int m_PrimitiveType;
  uint8_t m_Flag;
  int m_VertexCount;
  int m_PrimitiveCount;
  float m_ListParams[6];  // 1.0, 0.0, 0.0, 64.0, 1.0, 4.0
  int32_t m_ListValues[3];
};

template <class T>
class VRK_VertexListTemp final : public VRK_VertexList {
 public:
  typedef T Vertex;
};
