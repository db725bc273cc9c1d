// The application's process-wide objects. Start-up constructs theApp, then the
// readers of textfiles/, then the resolution list (app/StartupOrder.h); exit
// destroys them in reverse order. g_SelectedMode is a plain record, zeroed.
#include "app/OptionsApp.h"
#include "app/ResolutionModes.h"
#include "app/StartupOrder.h"

COptionsApp theApp HALVO_STARTUP_ORDER(HALVO_ORDER_APPLICATION);
DisplayModeList g_ResolutionModes HALVO_STARTUP_ORDER(HALVO_ORDER_RESOLUTION_MODES);

D3DDISPLAYMODE g_SelectedMode;
