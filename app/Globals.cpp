// The program's process-wide objects, all defined in this one file so that C++ guarantees
// their order: start-up constructs them from top to bottom, exit destroys them in reverse.
// The error classes' last-error texts come first without any constructor: they are
// constant-initialised arrays, ready before any constructor runs.
//
// textfiles/ and gfx/ define the readers and g_Gfx in object files of their own as well, for
// programs without this file; the linker takes an archive member only for symbols still
// missing, so with this file linked those members are left out.
#include "app/OptionsApp.h"
#include "app/ResolutionModes.h"
#include "gfx/VRK_Gfx.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

COptionsApp theApp;
ConfigFileReader g_ConfigReader;
TextDataFileReader g_LanguageReader;
DisplayModeList g_ResolutionModes;

D3DDISPLAYMODE g_SelectedMode;
VRK_Gfx* g_Gfx = nullptr;
