#include "Input.h"

#include <cctype>
#include <vector>

namespace {

INPUT Key(WORD virtualKey, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, 0));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT Mouse(DWORD flags, LONG x, LONG y) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.dwFlags = flags;
  return input;
}

bool Send(std::vector<INPUT> inputs) {
  UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return sent == inputs.size();
}

}  // namespace

bool MakeForeground(HWND window) {
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (GetForegroundWindow() == window) return true;
    SetForegroundWindow(window);
    Sleep(50);
  }
  return GetForegroundWindow() == window;
}

bool SendKey(HWND window, const std::string& name) {
  std::vector<INPUT> inputs;
  if (name == "escape" || name == "enter") {
    WORD key = name == "escape" ? VK_ESCAPE : VK_RETURN;
    inputs = {Key(key, false), Key(key, true)};
  } else if (name.size() == 5 && name.compare(0, 4, "alt+") == 0 && isalpha(name[4])) {
    WORD letter = static_cast<WORD>(toupper(name[4]));
    inputs = {Key(VK_MENU, false), Key(letter, false), Key(letter, true), Key(VK_MENU, true)};
  } else {
    return false;
  }
  return MakeForeground(window) && Send(inputs);
}

bool ClickCloseBox(HWND window) {
  if (!MakeForeground(window)) return false;
  RECT frame;
  GetWindowRect(window, &frame);
  // The close box is the rightmost caption button, inside the frame.
  int border = GetSystemMetrics(SM_CXFIXEDFRAME);
  int x = frame.right - border - GetSystemMetrics(SM_CXSIZE) / 2 - 1;
  int y = frame.top + border + GetSystemMetrics(SM_CYSIZE) / 2;
  LONG ax = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  LONG ay = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  return Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ax, ay),
               Mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, ax, ay),
               Mouse(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, ax, ay)});
}
