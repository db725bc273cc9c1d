// Input.h - keyboard and mouse input for another process's window, sent with
// SendInput after the window has been brought to the foreground.
#pragma once

#include <windows.h>

#include <string>

// Brings the window to the foreground; false when it did not get there in time.
bool MakeForeground(HWND window);

// Sends a key to the foreground window: "escape", "enter" or "alt+<letter>".
// False for a name it does not know or when the window cannot be made foreground.
bool SendKey(HWND window, const std::string& name);

// Clicks the window's close box with the mouse.
bool ClickCloseBox(HWND window);
