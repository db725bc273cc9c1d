// XInputLibrary.h - XInputGetState of the system's XInput, looked up at run time.
//
// The first of xinput1_4.dll, xinput1_3.dll and xinput9_1_0.dll that loads and exports the
// function serves the process; the lookup happens once, on the first call of Find.
#pragma once

#include <windows.h>

#include "platform/ui/PadNavigator.h"

namespace ui::pad {

// XInput's XINPUT_STATE, laid out as the DLLs write it.
struct XInputState {
  DWORD packetNumber;
  WORD buttons;
  BYTE leftTrigger;
  BYTE rightTrigger;
  SHORT thumbLX;
  SHORT thumbLY;
  SHORT thumbRX;
  SHORT thumbRY;
};

typedef DWORD(WINAPI* XInputGetStateFunction)(DWORD userIndex, XInputState* state);

const DWORD kXInputUsers = 4;  // XUSER_MAX_COUNT

// XInputGetState, or null when no XInput library is present.
XInputGetStateFunction FindXInputGetState();

// The state of pad `user` in state; false when that pad is not connected.
bool ReadPad(XInputGetStateFunction getState, DWORD user, PadState& state);

}  // namespace ui::pad
