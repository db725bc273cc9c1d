// DialogReport.h - the report lines of the options dialog and of message
// boxes: texts, selections and check states as another process sees them.
#pragma once

#include <windows.h>

#include "Direct3DModes.h"
#include "Report.h"

// Caption, class, topmost and taskbar styles, then every control in tab order.
void ReadDialog(Report& report, HWND dialog);

// Whether the adapter and resolution lists are those Direct3D 9 gives for the
// selected adapter, with `saved` (cfg\game.cfg's mode) kept where Direct3D lacks
// it; false when the driver cannot create Direct3D itself. A marked entry is its
// text, a blank and the mark in parentheses: the desktop's mark is one text, the
// saved mode's another, and no other entry has one.
bool CheckLists(Report& report, HWND dialog, const SavedMode& saved);

// Caption, owner, text, visible buttons and whether an icon shows.
void ReadMessageBox(Report& report, HWND box);
