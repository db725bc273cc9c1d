// TextHeight.h - how tall the dialog's texts are on the screen: the pixel size (em height) of
// the dialog's font at the screen's DPI, measured in the driver's reference dialog, which uses
// the same font (ReferenceDialog.h). The options dialog's controls all use that font.
#pragma once

#include <windows.h>

struct TextHeight {
  int emPixels;       // the font's character height: the cell height less the internal leading
  int capitalPixels;  // the inked height of "H"
};

// False when the reference dialog cannot be created.
bool MeasureTextHeight(TextHeight& height);
