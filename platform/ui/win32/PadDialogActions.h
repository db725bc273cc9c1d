// PadDialogActions.h - a pad's action carried out on a dialog or message box of the program as
// PadDialogCommand.h decides it: the focus moved (as WM_NEXTDLGCTL moves it for Tab), a list's
// entry changed with the notification a player's own choice sends, a button pressed.
//
// Every press is posted, not sent: its handler may open a message box, whose message loop must
// not run inside the pad's poll.
#pragma once

#include <windows.h>

#include "platform/ui/PadNavigator.h"

namespace ui::pad {

// Carries out action in window (the foreground dialog or message box) and shows its focus
// cues, which dialogs hide until the keyboard is used.
void CarryOut(HWND window, PadAction action);

}  // namespace ui::pad
