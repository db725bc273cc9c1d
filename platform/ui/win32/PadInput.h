// PadInput.h - a game controller driving the dialogs of the Win32 backend, as the keyboard
// does (PadNavigator.h). Windows build only.
//
// XInput is looked up at run time (xinput1_4.dll, else xinput1_3.dll, else xinput9_1_0.dll)
// once a dialog is shown, so that start-up does not wait for it; without XInput or without a
// pad nothing changes and nothing is reported. The pad is read about 60 times a second while
// the dialog or one of its message boxes is the foreground window, and looked for once a
// second while none is connected.
#pragma once

#include <windows.h>

namespace ui::pad {

void AttachToDialog(HWND dialog);    // after the dialog's WM_INITDIALOG
void DetachFromDialog(HWND dialog);  // on its WM_DESTROY

}  // namespace ui::pad
