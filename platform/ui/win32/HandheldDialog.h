// HandheldDialog.h - a dialog template laid out for a handheld PC (HandheldLayout.h): a copy of
// the template's resource with a larger font and DS_CENTER. Windows build only.
//
// The handheld is told by Steam's variables or by the device form Windows reports
// (RtlGetDeviceFamilyInfoEnum, looked up at run time: Windows 10 and later have it).
#pragma once

#include <windows.h>

#include <vector>

namespace ui::handheld {

// The copy of dialog template id of module laid out for this handheld, DWORD-aligned as
// DialogBoxIndirectParamW needs it; empty when the program does not run on a handheld, or the
// template is not a DIALOGEX with its own font, or no larger font fits the screen.
std::vector<DWORD> HandheldTemplate(HINSTANCE module, int id);

}  // namespace ui::handheld
