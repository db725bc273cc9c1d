#include "platform/ui/win32/PadInput.h"

#include <map>

#include "platform/ui/PadNavigator.h"
#include "platform/ui/win32/PadDialogActions.h"
#include "platform/ui/win32/XInputLibrary.h"

namespace ui::pad {
namespace {

const UINT_PTR kPadTimerId = 0x7061;  // the dialog framework's own; dialogs set no timers
const UINT kFirstLookMs = 1;          // the first tick comes once the shown dialog is idle
const UINT kReadMs = 16;              // about 60 Hz while a pad is read
const UINT kBackgroundMs = 250;       // a connected pad while the dialog is not in front
const UINT kConnectionLookMs = 1000;  // looking for a pad while none is connected

// What one dialog knows about its pad. The dialog framework runs on one thread.
struct DialogPad {
  bool connected = false;
  DWORD user = 0;
  UINT interval = 0;
  PadNavigator navigator;
};

std::map<HWND, DialogPad>& DialogPads() {
  static std::map<HWND, DialogPad> pads;
  return pads;
}

// The dialog itself or a window it owns (its message boxes) is the foreground window.
HWND InFront(HWND dialog) {
  HWND front = GetForegroundWindow();
  if (front == dialog) return front;
  for (HWND owner = front ? GetWindow(front, GW_OWNER) : nullptr; owner; owner = GetWindow(owner, GW_OWNER))
    if (owner == dialog) return front;
  return nullptr;
}

// The first connected pad; the state it is found in is what counts as held from then on.
bool FindPad(XInputGetStateFunction getState, DialogPad& pad) {
  PadState state;
  for (DWORD user = 0; user < kXInputUsers; ++user)
    if (ReadPad(getState, user, state)) {
      pad.user = user;
      pad.navigator.Reset();
      pad.navigator.Update(state, GetTickCount());
      return true;
    }
  return false;
}

void SetInterval(HWND dialog, DialogPad& pad, UINT interval);

void CALLBACK OnPadTimer(HWND dialog, UINT, UINT_PTR, DWORD) {
  auto found = DialogPads().find(dialog);
  if (found == DialogPads().end()) return;
  DialogPad& pad = found->second;
  XInputGetStateFunction getState = FindXInputGetState();
  if (!getState) {
    // No XInput: nothing will ever be read.
    KillTimer(dialog, kPadTimerId);
    return;
  }
  HWND front = InFront(dialog);
  if (!pad.connected) {
    if (!front || !FindPad(getState, pad)) return SetInterval(dialog, pad, kConnectionLookMs);
    pad.connected = true;
    return SetInterval(dialog, pad, kReadMs);
  }
  if (!front) {
    pad.navigator.Reset();
    return SetInterval(dialog, pad, kBackgroundMs);
  }
  PadState state;
  if (!ReadPad(getState, pad.user, state)) {
    pad.connected = false;
    return SetInterval(dialog, pad, kConnectionLookMs);
  }
  SetInterval(dialog, pad, kReadMs);
  for (PadAction action : pad.navigator.Update(state, GetTickCount())) CarryOut(front, action);
}

void SetInterval(HWND dialog, DialogPad& pad, UINT interval) {
  if (pad.interval == interval) return;
  pad.interval = interval;
  SetTimer(dialog, kPadTimerId, interval, OnPadTimer);
}

}  // namespace

void AttachToDialog(HWND dialog) {
  DialogPad& pad = DialogPads()[dialog];
  SetInterval(dialog, pad, kFirstLookMs);
}

void DetachFromDialog(HWND dialog) {
  KillTimer(dialog, kPadTimerId);
  DialogPads().erase(dialog);
}

}  // namespace ui::pad
