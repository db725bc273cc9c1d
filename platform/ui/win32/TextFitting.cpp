// ui::FitTexts over real windows: measures every label's and list's text in the dialog's font,
// grows the controls whose text is wider (TextFit.h), and paints the right-aligned labels
// itself.
//
// Why the labels are painted here: Wine draws a glyph whose ink crosses the clip rectangle not
// at all, and a right-aligned text's last glyph can end one pixel beyond its advance width
// (the pen position is rounded per glyph), so a label flush with its right edge loses its last
// character ("Shadows:" shows as "Shadows" at 96 DPI). The labels draw their text a margin
// inside their right edge instead, with the colours the dialog gives through
// WM_CTLCOLORSTATIC, as the system's static control does.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/TextFit.h"
#include "platform/ui/UiBackend.h"

namespace {

const UINT_PTR kLabelPainter = 0x4C42;  // "LB": the subclass id of a painted label

std::wstring ClassOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return name;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

bool IsRightAlignedLabel(HWND window) {
  return lstrcmpiW(ClassOf(window).c_str(), L"Static") == 0 &&
         (GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) == SS_RIGHT;
}

// Pixels kept free right of a label's text: the one pixel a glyph can end beyond its advance.
int LabelMargin(int dpi) { return std::max(1, MulDiv(1, dpi, 96)); }

UINT LabelFormat(HWND label) {
  UINT format = DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
  if (GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX) format |= DT_NOPREFIX;
  if (SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) format |= DT_HIDEPREFIX;
  return format;
}

void PaintLabel(HWND label, HDC dc, int margin) {
  RECT client;
  GetClientRect(label, &client);
  HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
  if (!brush) {
    brush = GetSysColorBrush(COLOR_3DFACE);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  }
  FillRect(dc, &client, brush);
  if (!IsWindowEnabled(label)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  std::wstring text = TextOf(label);
  client.right -= margin;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, LabelFormat(label) | DT_NOCLIP);
  SelectObject(dc, oldFont);
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR margin) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(label, &paint);
      PaintLabel(label, dc, static_cast<int>(margin));
      EndPaint(label, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintLabel(label, reinterpret_cast<HDC>(wParam), static_cast<int>(margin));
      return 0;
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_UPDATEUISTATE: {
      // The static control paints these at once in its own way; paint over it.
      LRESULT result = DefSubclassProc(label, message, wParam, lParam);
      InvalidateRect(label, nullptr, TRUE);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(label, LabelProcedure, kLabelPainter);
      break;
  }
  return DefSubclassProc(label, message, wParam, lParam);
}

int TextWidth(HDC dc, const std::wstring& text, UINT prefix) {
  RECT r = {0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | prefix);
  return r.right - r.left;
}

int WidestEntry(HWND list, HDC dc) {
  int widest = 0;
  LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring entry(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    entry.resize(
        static_cast<size_t>(SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&entry[0]))));
    int width = TextWidth(dc, entry, DT_NOPREFIX);
    if (width > widest) widest = width;
  }
  return widest;
}

RECT RectInDialog(HWND dialog, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

namespace ui {

void FitTexts(HWND dialog) {
  std::vector<HWND> children;
  EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&children));
  HDC dc = GetDC(dialog);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  const int margin = LabelMargin(dpi);
  // What a list draws beside its text: the frame, the drop button and the text's inset.
  const int frame = 2 * GetSystemMetrics(SM_CXEDGE) + MulDiv(6, dpi, 96);
  std::vector<fit::Box> boxes;
  for (HWND control : children) {
    if (GetParent(control) != dialog) continue;
    fit::Box box = {GetDlgCtrlID(control), fit::Kind::kOther, RectInDialog(dialog, control), 0, 0};
    if (IsRightAlignedLabel(control)) {
      SetWindowSubclass(control, LabelProcedure, kLabelPainter, static_cast<DWORD_PTR>(margin));
      box.kind = fit::Kind::kLabel;
      box.textWidth =
          TextWidth(dc, TextOf(control), LabelFormat(control) & (DT_NOPREFIX | DT_HIDEPREFIX)) + margin;
    } else if (lstrcmpiW(ClassOf(control).c_str(), L"ComboBox") == 0) {
      int widest = WidestEntry(control, dc);
      box.kind = fit::Kind::kList;
      box.textWidth = widest + frame + GetSystemMetrics(SM_CXVSCROLL);
      bool scrolls = SendMessageW(control, CB_GETCOUNT, 0, 0) > SendMessageW(control, CB_GETMINVISIBLE, 0, 0);
      box.entryWidth = widest + frame + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    }
    boxes.push_back(box);
  }
  SelectObject(dc, oldFont);
  ReleaseDC(dialog, dc);

  RECT gap = {0, 0, 4, 0};
  MapDialogRect(dialog, &gap);
  RECT client;
  GetClientRect(dialog, &client);
  for (const fit::Change& change : fit::Grow(boxes, client, gap.right)) {
    HWND control = GetDlgItem(dialog, change.id);
    int height = change.rect.bottom - change.rect.top;
    if (lstrcmpiW(ClassOf(control).c_str(), L"ComboBox") == 0) {
      // A list's window height is the height it drops down to, not its field's.
      RECT dropped;
      if (SendMessageW(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)))
        height = dropped.bottom - dropped.top;
      if (change.droppedWidth) SendMessageW(control, CB_SETDROPPEDWIDTH, change.droppedWidth, 0);
    }
    SetWindowPos(control, nullptr, change.rect.left, change.rect.top, change.rect.right - change.rect.left,
                 height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace ui
