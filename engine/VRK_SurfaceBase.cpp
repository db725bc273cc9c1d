#include "engine/VRK_SurfaceBase.h"

VRK_SurfaceBase::VRK_SurfaceBase() : m_Locked(0), m_LockArea(), m_LockedRect() { SetName("VRK_SurfaceBase"); }

String VRK_SurfaceBase::GetName() { return String("*unknown*"); }
