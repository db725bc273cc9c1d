// DisplayModes.h - the display-mode order, used to sort mode lists.
//
// Modes compare by Format (signed), then Width, Height and RefreshRate
// (unsigned); the first field that differs decides, the smaller mode first.
// It is the DynaMemSort customisation point for _D3DDISPLAYMODE (base/DynaMem.h):
// include this header wherever a mode list is sorted.
// VRK_Gfx::GetAdapterName and GetDisplayModes live in DisplayModes.cpp.
#pragma once

#include "platform/D3D9.h"

// < 0, 0 or > 0 like strcmp.
int CompareElements(const _D3DDISPLAYMODE& a, const _D3DDISPLAYMODE& b);
