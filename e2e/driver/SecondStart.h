// SecondStart.h - the steps around a second start of the program: a window of the driver's own
// that takes the foreground first, the start itself (waited for, with its exit code), and what
// is in front afterwards.
#pragma once

#include <windows.h>

#include <string>

#include "Report.h"

// Runs the messages of the driver's own thread for about the given time.
void PumpMessages(DWORD milliseconds);

// Minimises the window as the taskbar does; false when it did not become minimised in time.
bool Minimize(HWND window);

// A visible window of the driver's own, brought to the foreground, so that a later step can
// tell whether another program took the foreground from it. Null when it cannot be made.
HWND ShowOwnWindow();

// Starts program (a Windows path) in the working directory and waits up to timeoutMs for it to
// end: "<label> ended by itself: yes|no", and its exit code when it did. False when it could
// not be started.
bool StartAndWait(Report& report, const std::wstring& program, const std::string& label, DWORD timeoutMs);

// Waits up to timeoutMs until dialog (may be null) is no longer minimised and ownWindow is no
// longer in front, then reports "dialog minimised: yes|no" (with a dialog) and which window is
// in front: the options dialog, a message box (with its text), the driver's window, another.
void ReportFront(Report& report, HWND dialog, HWND ownWindow, DWORD timeoutMs);
