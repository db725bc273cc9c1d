#include "TextHeight.h"

#include "ReferenceDialog.h"

bool MeasureTextHeight(TextHeight& height) {
  HWND reference = CreateReferenceDialog(418, 271, {});
  if (!reference) return false;
  HDC dc = GetDC(reference);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(reference, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  height.emPixels = metrics.tmHeight - metrics.tmInternalLeading;
  GLYPHMETRICS glyph = {};
  const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  height.capitalPixels = GetGlyphOutlineW(dc, L'H', GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR
                             ? 0
                             : static_cast<int>(glyph.gmBlackBoxY);
  SelectObject(dc, old);
  ReleaseDC(reference, dc);
  DestroyWindow(reference);
  return true;
}
