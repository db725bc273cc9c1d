// ui::FollowSystemColours over real windows: the dialog draws in the system's colours when they
// change while it is open, and in high contrast without the visual style.
//
// A visual style draws controls from its own images and ignores the system's colours, so in
// high contrast (SPI_GETHIGHCONTRAST, asked at start and at every WM_SYSCOLORCHANGE) the
// dialog's controls drop it and draw as classic controls do, in the colours the player chose.
// WM_SYSCOLORCHANGE reaches only top-level windows; the common controls keep colours of their
// own and must be told, so the dialog passes it on and repaints everything.
#include <windows.h>

#include <commctrl.h>
#include <uxtheme.h>

#include "platform/ui/UiBackend.h"

namespace {

const UINT_PTR kColourFollower = 0x5343;  // "SC"

bool HighContrast() {
  HIGHCONTRASTW contrast = {};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

void ApplyStyle(HWND dialog, bool classic) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SetWindowTheme(child, classic ? L"" : nullptr, classic ? L"" : nullptr);
}

LRESULT CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) {
  if (message == WM_SYSCOLORCHANGE) {
    ApplyStyle(dialog, HighContrast());
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(dialog, DialogProcedure, kColourFollower);
  }
  return DefSubclassProc(dialog, message, wParam, lParam);
}

}  // namespace

namespace ui {

void FollowSystemColours(HWND dialog) {
  if (HighContrast()) ApplyStyle(dialog, true);
  SetWindowSubclass(dialog, DialogProcedure, kColourFollower, 0);
}

}  // namespace ui
