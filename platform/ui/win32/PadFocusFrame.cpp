#include "platform/ui/win32/PadFocusFrame.h"

namespace ui::pad {
namespace {

const wchar_t kFrameClass[] = L"HalvoPadFocusFrame";
const int kSides = 4;
const int kWidthAt96Dpi = 3;
const int kFirstSideId = 0x7FF0;  // the sides' control ids: their order, whatever the z-order

bool RegisterFrameClass() {
  static bool registered = false;
  if (registered) return true;
  WNDCLASSW frameClass = {};
  frameClass.lpfnWndProc = DefWindowProcW;
  frameClass.hInstance = GetModuleHandleW(nullptr);
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
  frameClass.lpszClassName = kFrameClass;
  registered = RegisterClassW(&frameClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return registered;
}

int FrameSides(HWND window, HWND sides[kSides]) {
  int found = 0;
  for (HWND side = FindWindowExW(window, nullptr, kFrameClass, nullptr); side;
       side = FindWindowExW(window, side, kFrameClass, nullptr)) {
    int index = GetDlgCtrlID(side) - kFirstSideId;
    if (index < 0 || index >= kSides) continue;
    sides[index] = side;
    ++found;
  }
  return found;
}

bool CreateFrame(HWND window, HWND sides[kSides]) {
  if (!RegisterFrameClass()) return false;
  // The controls' painting must stop at the frame where it lies over a neighbour.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SetWindowLongW(child, GWL_STYLE, GetWindowLongW(child, GWL_STYLE) | WS_CLIPSIBLINGS);
  for (int i = 0; i < kSides; ++i) {
    sides[i] = CreateWindowExW(0, kFrameClass, L"", WS_CHILD | WS_DISABLED | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                               window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstSideId + i)),
                               GetModuleHandleW(nullptr), nullptr);
    if (!sides[i]) return false;
  }
  return true;
}

// The program is DPI aware and its DPI is fixed while it runs: measured once.
int FrameWidth() {
  static int width = 0;
  if (width) return width;
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  width = MulDiv(kWidthAt96Dpi, dpi, 96);
  return width;
}

HWND FocusedControl(HWND window) {
  HWND focus = GetFocus();
  while (focus && GetParent(focus) != window) focus = GetParent(focus);
  return focus;
}

bool IsPushButton(HWND control) {
  wchar_t className[16];
  if (!control || GetClassNameW(control, className, 16) == 0 || lstrcmpiW(className, L"Button") != 0)
    return false;
  LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// The dialog manager gives the default button the thick frame whenever the focus is not on a
// push button; beside the pad's frame that would read as a second focus.
void PlainDefaultButton(HWND window, HWND focus) {
  if (IsPushButton(focus)) return;
  LRESULT defId = SendMessageW(window, DM_GETDEFID, 0, 0);
  if (HIWORD(defId) != DC_HASDEFID) return;
  HWND button = GetDlgItem(window, LOWORD(defId));
  if (button && (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
    SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

void Place(HWND window, HWND sides[kSides]) {
  HWND focus = FocusedControl(window);
  if (!focus || !IsWindowVisible(focus)) {
    for (int i = 0; i < kSides; ++i) ShowWindow(sides[i], SW_HIDE);
    return;
  }
  PlainDefaultButton(window, focus);
  RECT rect;
  GetWindowRect(focus, &rect);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  const int width = FrameWidth(), gap = 1;
  InflateRect(&rect, gap + width, gap + width);
  const RECT pieces[kSides] = {
      {rect.left, rect.top, rect.right, rect.top + width},
      {rect.left, rect.bottom - width, rect.right, rect.bottom},
      {rect.left, rect.top + width, rect.left + width, rect.bottom - width},
      {rect.right - width, rect.top + width, rect.right, rect.bottom - width},
  };
  RECT top;
  GetWindowRect(sides[0], &top);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&top), 2);
  if (IsWindowVisible(sides[0]) && EqualRect(&top, &pieces[0])) return;  // still in place
  for (int i = 0; i < kSides; ++i)
    SetWindowPos(sides[i], HWND_TOP, pieces[i].left, pieces[i].top, pieces[i].right - pieces[i].left,
                 pieces[i].bottom - pieces[i].top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace

void ShowFocusFrame(HWND window) {
  HWND sides[kSides];
  if (FrameSides(window, sides) < kSides && !CreateFrame(window, sides)) return;
  Place(window, sides);
}

void FollowFocus(HWND window) {
  HWND sides[kSides];
  if (FrameSides(window, sides) == kSides) Place(window, sides);
}

}  // namespace ui::pad
