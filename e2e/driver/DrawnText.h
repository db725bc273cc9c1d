// DrawnText.h - whether every text of the options dialog is drawn whole: a crop
// of the screen over each label, check box, push button and combo box is
// compared with the same text rendered unclipped in the dialog's font.
//
// Measuring a text says only whether it should fit; this looks at what the
// control drew. Both images are reduced to their ink (the pixels that differ
// from the background clearly), and the drawn ink must be as wide as the
// rendered one: a glyph clipped at the control's edge, an ellipsis or a word
// wrapped out of sight makes it narrower. The crop's colours are kept too: a
// label must show the system's dialog face and window text colours.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DrawnTextResult {
  int id;
  std::wstring text;
  int drawnWidth;     // pixels from the first to the last column of ink on the screen
  int renderedWidth;  // the same for the text rendered unclipped
  bool whole;
  bool isLabel;         // a static text, which the dialog paints in the system's colours
  COLORREF background;  // the crop's most common colour
  COLORREF ink;         // its colour farthest from the background
};

// One result per control with a text, in tab order; empty when the screen
// cannot be read. With a prefix, each crop is also written to <prefix><id>.bmp.
std::vector<DrawnTextResult> CheckDrawnText(HWND dialog, const std::wstring& cropPrefix);
