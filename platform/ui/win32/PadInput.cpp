#include "platform/ui/win32/PadInput.h"

#include <windows.h>

#include "platform/ui/PadPoller.h"
#include "platform/ui/win32/PadDialogActions.h"
#include "platform/ui/win32/PadFocusFrame.h"
#include "platform/ui/win32/XInputLibrary.h"

namespace ui::pad {
namespace {

const UINT kFirstLookMs = 1;  // the first tick comes once the first window's loop is idle

// The polls' state. The dialog framework runs on one thread, which owns the timer.
struct Polls {
  bool started = false;
  UINT_PTR timer = 0;
  UINT interval = 0;
  PadPoller poller;
};

Polls& ThePolls() {
  static Polls polls;
  return polls;
}

bool IsDialogWindow(HWND window) {
  wchar_t className[16];
  return GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

// The foreground window when it is one of this thread's dialogs or message boxes.
HWND OwnWindowInFront() {
  HWND front = GetForegroundWindow();
  if (!front || GetWindowThreadProcessId(front, nullptr) != GetCurrentThreadId()) return nullptr;
  if (!IsDialogWindow(front) || !IsWindowEnabled(front)) return nullptr;
  return front;
}

void CALLBACK OnPadTimer(HWND, UINT, UINT_PTR, DWORD);

void SetInterval(Polls& polls, UINT interval) {
  if (polls.timer && polls.interval == interval) return;
  polls.interval = interval;
  polls.timer = SetTimer(nullptr, polls.timer, interval, OnPadTimer);
}

void CALLBACK OnPadTimer(HWND, UINT, UINT_PTR, DWORD) {
  Polls& polls = ThePolls();
  XInputGetStateFunction getState = FindXInputGetState();
  if (!getState) {
    // No XInput: nothing will ever be read.
    KillTimer(nullptr, polls.timer);
    polls.timer = 0;
    return;
  }
  HWND front = OwnWindowInFront();
  PadPoller::Poll poll = polls.poller.Tick(
      GetTickCount(), front != nullptr,
      [getState](int pad, PadState& state) { return ReadPad(getState, static_cast<DWORD>(pad), state); });
  SetInterval(polls, poll.nextMs);
  if (!front) return;
  for (PadAction action : poll.actions) CarryOut(front, action);
  if (!poll.actions.empty())
    ShowFocusFrame(front);
  else
    FollowFocus(front);
}

}  // namespace

void StartPadInput() {
  Polls& polls = ThePolls();
  if (polls.started) return;
  polls.started = true;
  SetInterval(polls, kFirstLookMs);
}

}  // namespace ui::pad
