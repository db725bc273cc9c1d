#include "FitCheck.h"

#include <cwctype>

#include "ReferenceDialog.h"
#include "WindowFinder.h"

namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c);
  return text;
}

// Pixels at the screen's DPI for a length given at 96 DPI.
int Scaled(int pixelsAt96, int dpi) { return MulDiv(pixelsAt96, dpi, 96); }

SIZE Measure(HDC dc, const std::wstring& text, UINT prefix) {
  RECT r = {0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | prefix);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

std::wstring SelectedText(HWND combo) {
  LRESULT selection = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  std::vector<std::wstring> entries = ComboEntries(combo);
  return selection >= 0 && selection < static_cast<LRESULT>(entries.size()) ? entries[selection] : L"";
}

}  // namespace

std::vector<FitResult> CheckFit(HWND dialog) {
  std::vector<FitResult> results;
  HWND reference = CreateReferenceDialog(418, 271, {});
  if (!reference) return results;
  HDC dc = GetDC(reference);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(reference, WM_GETFONT, 0, 0)));
  int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  for (HWND control : ChildWindows(dialog)) {
    std::wstring className = Lower(ClassNameOf(control));
    LONG style = GetWindowLongW(control, GWL_STYLE);
    RECT client;
    GetClientRect(control, &client);
    SIZE available = {client.right - client.left, client.bottom - client.top};
    std::wstring text;
    UINT prefix = 0;
    if (className == L"combobox") {
      text = SelectedText(control);
      prefix = DT_NOPREFIX;
      available.cx -= GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE) + Scaled(2, dpi);
    } else if (className == L"button") {
      text = WindowText(control);
      LONG type = style & BS_TYPEMASK;
      if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)
        available.cx -= Scaled(12, dpi) + 1 + Scaled(4, dpi);  // glyph and gap, as Wine draws them
      else
        available.cx -= 2 * (GetSystemMetrics(SM_CXEDGE) + Scaled(1, dpi));  // frame and focus margin
    } else if (className == L"static") {
      text = WindowText(control);
      if (style & SS_NOPREFIX) prefix = DT_NOPREFIX;
    } else {
      continue;
    }
    if (text.empty()) continue;
    SIZE needed = Measure(dc, text, prefix);
    results.push_back(FitResult{GetDlgCtrlID(control), text, needed, available,
                                needed.cx <= available.cx && needed.cy <= available.cy});
  }
  SelectObject(dc, old);
  ReleaseDC(reference, dc);
  DestroyWindow(reference);
  return results;
}
