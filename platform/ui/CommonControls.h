// CommonControls.h - InitCommonControlsEx on both builds.
//
// Windows: the real <commctrl.h> (link comctl32). Native: the record, the class flag the
// program uses and the function, which the in-memory backend records.
#pragma once

#include "platform/ui/WindowDefs.h"

#ifdef _WIN32
#include <commctrl.h>
#else
struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
#define ICC_WIN95_CLASSES 0x000000FF
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);
#endif
