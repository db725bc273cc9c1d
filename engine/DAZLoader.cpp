#include "engine/DAZLoader.h"

DAZ_MapInfo::~DAZ_MapInfo() {
  for (uint8_t*& p : data) {
    delete[] p;
    p = nullptr;
  }
}

DAZLoader::DAZLoader()
    : m_Rotation{0.0f, 0.0f, 0.0f, 1.0f},
      m_BaseScale{0.0f, 0.0f, 0.0f},
      m_Position{0.0f, 0.0f, 0.0f},
      m_Scale{1.0f, 1.0f, 1.0f},
      m_RotationAxis{0.0f, 0.0f, 0.0f},
      m_RotationAngle(0.0f) {
  D3DXMatrixIdentity(&m_Matrix);
  for (int i = 0; i < 8; ++i) m_Buffers[i] = m_Streams[i] = nullptr;
  SetName("DAZLoader");
  Reset();
}

DAZLoader::~DAZLoader() {
  for (int i = 0; i < 8; ++i) {
    delete[] m_Buffers[i];
    delete[] m_Streams[i];
  }
  // The members then die in reverse order: materials, the Euler key lists,
  // the mesh index and the strings, before the reader base.
}

void DAZLoader::Reset() {
  m_State = 0;
  m_Pass = 1;
  m_TimeScale = 0.1f;
  m_FrameCount = 0;
  // The blocks are freed before their entries are nulled: a nulled entry is
  // no longer seen by the destructor, so it would leak.
  for (int i = 0; i < 8; ++i) {
    delete[] m_Buffers[i];
    delete[] m_Streams[i];
    m_Buffers[i] = m_Streams[i] = nullptr;
    m_BufferSizes[i] = -1;
  }
  m_VertexCount = 0;
  m_FaceCount = 0;
  m_Version = 5;
  m_FileName = "*nofile*";
}
