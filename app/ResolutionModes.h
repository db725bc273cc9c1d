// ResolutionModes.h - the display modes behind the resolution combo box, and the chosen mode.
//
// Element k of g_ResolutionModes stands for entry k of the resolution combo box: entry 0 is
// "*Default" (width and height -1), then the 32-bit modes, then the 16-bit modes, each group
// ascending. g_SelectedMode is the mode the player chose or that cfg\game.cfg names.
#pragma once

#include "gfx/DisplayModes.h"
#include "platform/D3D9.h"

// The lowest height each colour depth's group lists.
const int kMinimumHeight32Bit = 768;
const int kMinimumHeight16Bit = 720;

extern DisplayModeList g_ResolutionModes;
extern D3DDISPLAYMODE g_SelectedMode;
