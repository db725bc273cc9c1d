#include "FocusReport.h"

#include "WindowFinder.h"

HWND FocusedControl(HWND dialog) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

std::string DescribeFocus(HWND dialog) {
  HWND focus = FocusedControl(dialog);
  std::string text =
      focus ? "focus on control " + std::to_string(GetDlgCtrlID(focus)) : "focus on no control";
  if (focus) {
    LONG type = GetWindowLongW(focus, GWL_STYLE) & BS_TYPEMASK;
    if (ClassNameOf(focus) == L"Button" && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX))
      text += SendMessageW(focus, BM_GETCHECK, 0, 0) == BST_CHECKED ? ", checked" : ", not checked";
  }
  LRESULT hidden = SendMessageW(dialog, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS;
  return text + "; focus cues " + (hidden ? "hidden" : "shown");
}
