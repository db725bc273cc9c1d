// FocusReport.h - the keyboard focus in another process's dialog: which control holds it,
// and whether the dialog shows focus cues (dialogs hide them until the keyboard is used).
#pragma once

#include <windows.h>

#include <string>

// The control of the dialog's thread that has the focus; null when none has.
HWND FocusedControl(HWND dialog);

// "focus on control <id>", its check state for a check box, and whether focus cues show.
std::string DescribeFocus(HWND dialog);
