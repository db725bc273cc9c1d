#include "platform/ui/win32/XInputLibrary.h"

#include "platform/DynamicLibrary.h"

namespace ui::pad {

XInputGetStateFunction FindXInputGetState() {
  static bool searched = false;
  static XInputGetStateFunction found = nullptr;
  if (searched) return found;
  searched = true;
  // Newest first: 1.4 ships with Windows 8 and later, 1.3 with the DirectX runtime, 9.1.0 with
  // Vista and 7. The library stays loaded for the process's life.
  for (const char* name : {"xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll"}) {
    DynamicLibrary::Handle library = DynamicLibrary::Load(name);
    if (!library) continue;
    found = reinterpret_cast<XInputGetStateFunction>(DynamicLibrary::FindExport(library, "XInputGetState"));
    if (found) break;
    DynamicLibrary::Free(library);
  }
  return found;
}

bool ReadPad(XInputGetStateFunction getState, DWORD user, PadState& state) {
  XInputState read = {};
  if (getState(user, &read) != ERROR_SUCCESS) return false;
  state.buttons = read.buttons;
  state.thumbLX = read.thumbLX;
  state.thumbLY = read.thumbLY;
  return true;
}

}  // namespace ui::pad
