// Layout.h - checks the options dialog's size, control rectangles and tab order
// against a plan written down apart from the program: e2e/expected/layout.txt.
//
// The plan's dialog units are turned into pixels by the driver's own reference
// dialog (ReferenceDialog.h), so the check holds at every DPI and fails when
// the program's template moves, resizes or reorders a control. A label that grew or moved to
// the left and a list that grew to the right (and left), in their planned rows, are as
// planned: the dialog grows them at run time where their texts need the room.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The differences between the dialog and the plan in the file; empty when the
// layout is the planned one. A plan that cannot be read is one difference.
std::vector<std::string> LayoutDifferences(HWND dialog, const std::wstring& planFile);
