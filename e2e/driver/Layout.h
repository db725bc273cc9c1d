// Layout.h - checks the options dialog's controls against template 102.
//
// Dialog units cannot be mapped for another process's dialog (MapDialogRect
// fails on it under Wine), so the driver makes a hidden dialog of its own from
// the same template, linked into the driver, and compares pixel rectangles.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The ids whose rectangle or tab order differs from the driver's own copy;
// empty when the layout is the template's.
std::vector<std::string> LayoutDifferences(HWND dialog);
