#include "platform/ui/win32/PadDialogActions.h"

#include <vector>

#include "platform/ui/PadDialogCommand.h"

namespace ui::pad {
namespace {

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t className[32];
  return GetClassNameW(window, className, 32) > 0 && lstrcmpiW(className, name) == 0;
}

ControlKind KindOf(HWND control) {
  if (HasClass(control, L"ComboBox")) return ControlKind::List;
  if (!HasClass(control, L"Button")) return ControlKind::Other;
  switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      return ControlKind::PushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return ControlKind::CheckBox;
    default:
      return ControlKind::Other;
  }
}

// The window's children as the navigation sees them, their boxes in the window's client pixels.
struct Controls {
  std::vector<HWND> windows;
  std::vector<NavigableControl> described;
  int focus = -1;
};

Controls Describe(HWND window) {
  Controls controls;
  HWND focused = GetFocus();
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // A list's edit field or a control's inner window counts as that control.
    if (focused && child != focused && IsChild(child, focused)) focused = child;
    NavigableControl control = {(GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) != 0,
                                IsWindowVisible(child) != FALSE, IsWindowEnabled(child) != FALSE};
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    control.box = {rect.left, rect.top, rect.right, rect.bottom};
    control.kind = KindOf(child);
    control.id = GetDlgCtrlID(child);
    controls.windows.push_back(child);
    controls.described.push_back(control);
  }
  for (size_t i = 0; i < controls.windows.size(); ++i)
    if (controls.windows[i] == focused) controls.focus = static_cast<int>(i);
  return controls;
}

int DefaultButtonId(HWND window) {
  LRESULT defId = SendMessageW(window, DM_GETDEFID, 0, 0);
  return HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK;
}

void StepList(HWND window, HWND list, int step) {
  int selection = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  int target = SteppedSelection(selection, count, step);
  if (target < 0) return;
  SendMessageW(list, CB_SETCURSEL, target, 0);
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void ShowFocusCues(HWND window) {
  if (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

}  // namespace

void CarryOut(HWND window, PadAction action) {
  ShowFocusCues(window);
  Controls controls = Describe(window);
  PadCommand command = PadCommandFor(controls.described, controls.focus, DefaultButtonId(window), action);
  HWND control = command.control >= 0 ? controls.windows[command.control] : nullptr;
  switch (command.kind) {
    case PadCommand::Kind::Nothing:
      break;
    case PadCommand::Kind::Focus:
      // WM_NEXTDLGCTL with a window moves the focus as Tab does, the default button's frame too.
      SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
      break;
    case PadCommand::Kind::StepList:
      StepList(window, control, command.step);
      break;
    case PadCommand::Kind::Click:
      // BM_CLICK toggles a check box and notifies the dialog, as Space does.
      PostMessageW(control, BM_CLICK, 0, 0);
      break;
    case PadCommand::Kind::Command:
      PostMessageW(window, WM_COMMAND, MAKEWPARAM(command.id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(window, command.id)));
      break;
  }
}

}  // namespace ui::pad
