// VRK_Surface.h - one Direct3D 9 surface as a framework resource object.
//
// The surface interface belongs to the resource manager's record: Release
// gives it up only when the manager reports the last reference gone.
#pragma once

#include "engine/VRK_SurfaceBase.h"

class VRK_Surface final : public VRK_SurfaceBase {
 public:
  VRK_Surface();
  ~VRK_Surface() { Release(); }

  int Lock(const RECT* area, DWORD flags) override;
  int Unlock() override;
  RECT GetRect() override { return m_Rect; }
  SurfaceSize GetSize() override;
  int QuerySize(SurfaceSize& size) override;
  int IsCreated() override { return m_Surface ? 1 : 0; }

  int Release();

  int m_Width;
  int m_Height;
  IDirect3DSurface9* m_Surface;
  RECT m_Rect;
};
