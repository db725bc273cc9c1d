// ReferenceDialog.h - a hidden dialog of the driver's own, built in memory with
// the options dialog's font ("MS Shell Dlg", 8 points, DS_SETFONT | DS_FIXEDSYS).
//
// Dialog units cannot be mapped for another process's dialog (MapDialogRect
// fails on it under Wine) and its font handle means nothing in this process, so
// the driver lays out controls and measures texts in a dialog of its own that
// uses the same font. Its controls come from the caller, never from the
// program's resources, so a changed template shows up as a difference.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct PlannedControl {
  int id;
  std::wstring className;  // "static", "button" or "combobox"
  short x, y, cx, cy;      // dialog units
};

// Creates the hidden dialog of cx by cy dialog units with the controls; null on failure.
HWND CreateReferenceDialog(short cx, short cy, const std::vector<PlannedControl>& controls);
