// The process's one graphics device object. Kept alone in its object file so
// that a program defining g_Gfx with its other globals links without this one.
#include "gfx/VRK_Gfx.h"

VRK_Gfx* g_Gfx = nullptr;
