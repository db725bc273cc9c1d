// DisplayModes.h - display-mode lists and the display-mode order that sorts them.
//
// Modes compare by Format (signed), then Width, Height and RefreshRate
// (unsigned); the first field that differs decides, the smaller mode first.
// It is the DynaMemSort customisation point for _D3DDISPLAYMODE (base/DynaMem.h):
// include this header wherever a mode list is sorted. The device object's
// adapter and mode queries are in VRK_GfxAdapters.cpp.
#pragma once

#include "base/DynaMem.h"
#include "platform/D3D9.h"

// A list of display modes, as the device object fills it and the resolution list keeps it.
typedef DynaMem<_D3DDISPLAYMODE, 4096, 1> DisplayModeList;

// < 0, 0 or > 0 like strcmp.
int CompareElements(const _D3DDISPLAYMODE& a, const _D3DDISPLAYMODE& b);
