// WindowFinder.h - finding and reading the windows of another process: the options
// dialog, message boxes and their controls.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

std::wstring WindowText(HWND window);
std::wstring ClassNameOf(HWND window);

// The visible options dialog: a dialog-class top-level window holding the
// "Save && Quit" and preset buttons. Null when there is none.
HWND FindOptionsDialog();
bool IsOptionsDialog(HWND window);  // shown or not
int CountOptionsDialogs();          // the visible ones, of every process

// A visible message box: a dialog-class top-level window with the static text
// id 65535 that message boxes use. Null when there is none.
HWND FindMessageBox();

// Polls find() every 50 ms until it yields a window or timeoutMs has passed.
HWND WaitForWindow(HWND (*find)(), DWORD timeoutMs);

// Waits until the window no longer exists.
bool WaitUntilGone(HWND window, DWORD timeoutMs);

std::vector<HWND> ChildWindows(HWND parent);

// The entries of a combo box, read with CB_GETCOUNT and CB_GETLBTEXT.
std::vector<std::wstring> ComboEntries(HWND combo);
