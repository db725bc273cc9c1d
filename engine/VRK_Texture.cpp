#include "engine/VRK_Texture.h"

#include "framework/DxErrorNames.h"
#include "framework/ResourceManager.h"

int LiveLayerTextureCount = 0;

void FrameSequence::Reset() {
  delete[] frameIds;
  delete[] frames;
  frameIds = nullptr;
  frames = nullptr;
  frameCount = 0;
  frameTime = 0.0f;
  frameDuration = 0.2f;
  currentFrame = -1;
  counters[0] = counters[1] = 0;
}

VRK_Texture::VRK_Texture()
    : m_Width(0),
      m_Height(0),
      m_LockLevel(0),
      m_TexOrigin{0.0f, 0.0f},
      m_TexAxisU{0.0f, 0.0f},
      m_TexAxisV{0.0f, 0.0f},
      m_Texture(nullptr),
      m_CurrentLayer(0),
      m_AuxInterface(nullptr) {
  SetName("VRK_Texture");
  Reset();
}

void VRK_Texture::Reset() {
  for (TextureLayer& layer : m_Layers) {
    layer.resourceId = -1;
    layer.texture = nullptr;
    layer.external = 0;
    layer.params.Reset();
    layer.enabled = 1;
    layer.name.Assign((const char*)nullptr);
    layer.value = -1;
  }
  m_Frames.Reset();
  m_Width = m_Height = 0;
  m_LockLevel = 0;
  m_TexOrigin = {0.0f, 0.0f};
  m_TexAxisU = {1.0f, 0.0f};
  m_TexAxisV = {0.0f, 1.0f};
  m_Texture = nullptr;
  m_CurrentLayer = 0;
  m_AuxInterface = nullptr;
  m_Locked = 0;
  m_ResourceId = -1;
  m_Manager = nullptr;
}

int VRK_Texture::IsValid() {
  if (!m_Manager) return 0;
  int id = m_Layers[m_CurrentLayer].resourceId;
  if (id < 0) return 1;
  return m_Manager->IsValid(id) && m_Manager->GetKey(id) ? 1 : 0;
}

String VRK_Texture::GetName() {
  if (m_CurrentLayer < 0 || m_CurrentLayer > 3 || !m_Manager) return String();
  int id = m_Layers[m_CurrentLayer].resourceId;
  if (id < 0 || !m_Manager->IsValid(id)) return String();
  // The manager walks its records in id order, so a record's position is the
  // number of live ids below its own; it equals the id until a record with a
  // lower id has been deleted.
  int position = 0;
  for (int below = 0; below < id; ++below) position += m_Manager->IsValid(below) ? 1 : 0;
  return m_Manager->GetByPosition(position)->secondName;
}

int VRK_Texture::Lock(const RECT* area, DWORD flags) {
  m_LastResult = m_Texture->LockRect(m_LockLevel, &m_LockedRect, area, flags);
  if (FAILED(m_LastResult)) Error("LockRect failed: %s", DxGetErrorNameA(m_LastResult));
  if (area) {
    m_LockArea = *area;
  } else {
    D3DSURFACE_DESC desc = {};
    m_Texture->GetLevelDesc(m_LockLevel, &desc);
    RECT whole = {0, 0, (LONG)desc.Width, (LONG)desc.Height};
    m_LockArea = whole;
  }
  m_Locked = 1;
  return 1;
}

int VRK_Texture::Unlock() {
  m_LastResult = m_Texture->UnlockRect(m_LockLevel);
  if (FAILED(m_LastResult)) Error("UnlockRect failed: %s", DxGetErrorNameA(m_LastResult));
  m_Locked = 0;
  return 1;
}

namespace {

// Halves go away from zero.
LONG RoundAway(float x) { return (LONG)(x >= 0.0f ? x + 0.5f : x - 0.5f); }

}  // namespace

RECT VRK_Texture::GetRect() {
  float w = (float)m_Width;
  float h = (float)m_Height;
  float right = m_TexOrigin.u + m_TexAxisU.u + m_TexAxisV.u;
  float bottom = m_TexOrigin.v + m_TexAxisU.v + m_TexAxisV.v;
  RECT r = {RoundAway(w * m_TexOrigin.u), RoundAway(h * m_TexOrigin.v), RoundAway(w * right),
            RoundAway(h * bottom)};
  return r;
}

int VRK_Texture::QuerySize(SurfaceSize& size) {
  // Shifts of 31 and more already leave only the sign; larger counts would be
  // undefined.
  int level = m_LockLevel < 0 ? 0 : (m_LockLevel > 31 ? 31 : m_LockLevel);
  size.width = m_Width >> level;
  size.height = m_Height >> level;
  if (size.width == 0) size.width = 1;
  if (size.height == 0) size.height = 1;
  return 1;
}

SurfaceSize VRK_Texture::GetSize() {
  SurfaceSize size = {0, 0};
  QuerySize(size);
  return size;
}

int VRK_Texture::Release() {
  if (m_Manager) {
    for (int i = 0; i < m_Frames.frameCount; ++i) {
      int id = m_Frames.frameIds ? m_Frames.frameIds[i] : -1;
      if (id < 0 || !m_Manager->Unacquire(id)) continue;
      if (m_Frames.frames && m_Frames.frames[i]) {
        m_Frames.frames[i]->Release();
        m_Frames.frames[i] = nullptr;
      }
    }
  }
  m_Frames.Reset();

  for (TextureLayer& layer : m_Layers) {
    if (m_Manager && layer.resourceId >= 0 && m_Manager->Unacquire(layer.resourceId)) {
      if (!layer.external) --LiveLayerTextureCount;
      if (layer.texture) {
        layer.texture->Release();
        layer.texture = nullptr;
      }
    }
    layer.params.Clear();
  }

  if (m_AuxInterface) {
    m_AuxInterface->Release();
    m_AuxInterface = nullptr;
  }
  Reset();
  return 1;
}
