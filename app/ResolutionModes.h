// ResolutionModes.h - the display modes behind the resolution combo box, and the chosen mode.
//
// Element k of g_ResolutionModes stands for entry k of the resolution combo box: entry 0 is
// "*Default" (width and height -1); then, when cfg\game.cfg names a mode the adapter does not
// list, that mode as it was read, marked "(not on this screen)"; then the 32-bit modes, then the
// 16-bit modes, each group ascending, the entry of the adapter's desktop mode marked "(this
// screen)". The marks are only in the entries' texts, never in the modes. g_SelectedMode is the
// mode the player chose or that cfg\game.cfg names.
#pragma once

#include "gfx/DisplayModes.h"
#include "platform/D3D9.h"

// The lowest height each colour depth's group lists; the desktop's own resolution is listed
// below it too.
const int kMinimumHeight32Bit = 768;
const int kMinimumHeight16Bit = 720;
// The lowest height a saved mode keeps when it is read (lower ones become 768).
const int kLowestKeptHeight = kMinimumHeight16Bit;

extern DisplayModeList g_ResolutionModes;
extern D3DDISPLAYMODE g_SelectedMode;
