#include "engine/VRK_VertexList.h"

VRK_VertexList::VRK_VertexList() : m_ListParams{1.0f, 0.0f, 0.0f, 64.0f, 1.0f, 4.0f}, m_ListValues{0, 0, 0} {
  SetName("VRK_ListBase");
  m_PrimitiveType = 1;
  m_Buffer = nullptr;
  m_Flag = 0;
  m_VertexCount = 0;
  m_PrimitiveCount = 0;
  UpdatePrimitiveCount();
  Reset();
}

VRK_VertexList::~VRK_VertexList() { ReleaseBuffer(); }

void VRK_VertexList::ReleaseBuffer() {
  if (m_Buffer) {
    m_Buffer->Release();
    m_Buffer = nullptr;
  }
  m_VertexCount = 0;
  Reset();
}

void VRK_VertexList::UpdatePrimitiveCount() {
  const int n = m_VertexCount;
  switch (m_PrimitiveType) {
    case 1:
      m_PrimitiveCount = n;
      break;  // point list
    case 2:
      m_PrimitiveCount = n / 2;
      break;  // line list
    case 3:
      m_PrimitiveCount = n - 1;
      break;  // line strip
    case 4:
      m_PrimitiveCount = n / 3;
      break;  // triangle list
    case 5:   // triangle strip
    case 6:
      m_PrimitiveCount = n - 2;
      break;  // triangle fan
    default:
      Error("Invalid PointList mode selected! (%i)", m_PrimitiveType);
  }
}
