#include "platform/ui/win32/PadDialogActions.h"

#include <vector>

#include "platform/ui/DialogNavigation.h"

namespace ui::pad {
namespace {

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t className[32];
  return GetClassNameW(window, className, 32) > 0 && lstrcmpiW(className, name) == 0;
}

// The focused control, when it is one of window's.
HWND FocusIn(HWND window) {
  HWND focus = GetFocus();
  return focus && GetParent(focus) == window ? focus : nullptr;
}

void MoveFocus(HWND window, bool backwards) {
  std::vector<HWND> children;
  std::vector<NavigableControl> controls;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
    controls.push_back({(GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) != 0, IsWindowVisible(child) != FALSE,
                        IsWindowEnabled(child) != FALSE});
  }
  int focus = -1;
  HWND focused = FocusIn(window);
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i] == focused) focus = static_cast<int>(i);
  int target = NextTabStop(controls, focus, backwards);
  // WM_NEXTDLGCTL with a window moves the focus as Tab does, the default button's frame too.
  if (target >= 0) SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(children[target]), TRUE);
}

void StepList(HWND window, int step) {
  HWND list = FocusIn(window);
  if (!list || !HasClass(list, L"ComboBox")) return;
  int selection = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  int target = SteppedSelection(selection, count, step);
  if (target < 0) return;
  SendMessageW(list, CB_SETCURSEL, target, 0);
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

// A command of button id as the keyboard gives it, when that button is there and enabled.
void PostButtonCommand(HWND window, int id) {
  HWND button = GetDlgItem(window, id);
  if (button && !IsWindowEnabled(button)) return;
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

int DefaultButtonId(HWND window) {
  LRESULT defId = SendMessageW(window, DM_GETDEFID, 0, 0);
  return HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK;
}

void Press(HWND window) {
  HWND focus = FocusIn(window);
  if (focus && HasClass(focus, L"Button")) {
    // BM_CLICK toggles a check box and notifies the dialog, as Space does.
    if (IsWindowEnabled(focus)) PostMessageW(focus, BM_CLICK, 0, 0);
    return;
  }
  // A message box without a focused button is answered with its default one.
  if (!focus) PostButtonCommand(window, DefaultButtonId(window));
}

void ShowFocusCues(HWND window) {
  if (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

}  // namespace

void CarryOut(HWND window, PadAction action) {
  ShowFocusCues(window);
  switch (action) {
    case PadAction::FocusPrevious:
      MoveFocus(window, true);
      break;
    case PadAction::FocusNext:
      MoveFocus(window, false);
      break;
    case PadAction::SelectPrevious:
      StepList(window, -1);
      break;
    case PadAction::SelectNext:
      StepList(window, 1);
      break;
    case PadAction::Press:
      Press(window);
      break;
    case PadAction::Cancel:
      PostButtonCommand(window, IDCANCEL);
      break;
    case PadAction::Default:
      PostButtonCommand(window, DefaultButtonId(window));
      break;
  }
}

}  // namespace ui::pad
