#include "engine/VRK_Surface.h"

#include "framework/DxErrorNames.h"
#include "framework/ResourceManager.h"

VRK_Surface::VRK_Surface() : m_Width(0), m_Height(0), m_Surface(nullptr), m_Rect() { SetName("VRK_Surface"); }

int VRK_Surface::Lock(const RECT* area, DWORD flags) {
  m_LastResult = m_Surface->LockRect(&m_LockedRect, area, flags);
  if (FAILED(m_LastResult)) Error("LockRect failed: %s", DxGetErrorNameA(m_LastResult));
  if (area) {
    m_LockArea = *area;
  } else {
    RECT whole = {0, 0, m_Width, m_Height};
    m_LockArea = whole;
  }
  m_Locked = 1;
  return 1;
}

int VRK_Surface::Unlock() {
  m_LastResult = m_Surface->UnlockRect();
  if (FAILED(m_LastResult)) Error("UnlockRect failed: %s", DxGetErrorNameA(m_LastResult));
  m_Locked = 0;
  return 1;
}

SurfaceSize VRK_Surface::GetSize() {
  SurfaceSize size = {m_Width, m_Height};
  return size;
}

int VRK_Surface::QuerySize(SurfaceSize& size) {
  size.width = m_Width;
  size.height = m_Height;
  return 1;
}

int VRK_Surface::Release() {
  if (m_Manager && m_Manager->Unacquire(m_ResourceId) && m_Surface) {
    m_Surface->Release();
    m_Surface = nullptr;
  }
  m_Locked = 0;
  m_Width = m_Height = 0;
  m_Surface = nullptr;
  m_Manager = nullptr;
  m_ResourceId = -1;
  return 1;
}
