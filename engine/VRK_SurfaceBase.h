// VRK_SurfaceBase.h - the common interface of surfaces and textures: name,
// lock and unlock, pixel rectangle, size and creation test.
//
// Lock and Unlock report a failing Direct3D call through Error, which throws
// VRK_Error; m_Locked and m_LockArea then keep their previous values.
#pragma once

#include "base/String.h"
#include "engine/VRK_ResourceBase.h"
#include "platform/D3D9.h"

struct SurfaceSize {
  int width;
  int height;
};

class VRK_SurfaceBase : public VRK_ResourceBase {
 public:
  VRK_SurfaceBase();

  virtual String GetName();                             // "*unknown*"
  virtual int Lock(const RECT* area, DWORD flags) = 0;  // whole surface without an area
  virtual int Unlock() = 0;
  virtual RECT GetRect() = 0;  // in pixels
  virtual SurfaceSize GetSize() = 0;
  virtual int QuerySize(SurfaceSize& size) = 0;
  virtual int IsCreated() = 0;

  int m_Locked;
  RECT m_LockArea;
  D3DLOCKED_RECT m_LockedRect;  // what the last LockRect returned; valid while locked
};
