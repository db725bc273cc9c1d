// The process's one graphics device object: null until the options dialog
// creates it, deleted again when the dialog is destroyed.
#include "gfx/VRK_Gfx.h"

VRK_Gfx* g_Gfx = nullptr;
