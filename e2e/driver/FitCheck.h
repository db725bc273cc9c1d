// FitCheck.h - whether every label, check box, button and selected list text of
// the options dialog fits its control at the screen's DPI.
//
// Each text is measured with the dialog's font, recreated in the driver's
// reference dialog (ReferenceDialog.h; the layout check shows that both give
// the same dialog size), against the control's client area less what the
// control draws besides the text: the check box's glyph and gap, a push
// button's frame, a combo box's drop button and frame.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct FitResult {
  int id;
  std::wstring text;
  SIZE needed;     // pixels the text takes
  SIZE available;  // pixels the control leaves for it
  bool fits;
};

// One result per control with a text, in tab order.
std::vector<FitResult> CheckFit(HWND dialog);
