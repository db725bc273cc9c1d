// PadInput.h - a game controller driving every window of the program's thread that is a dialog
// (the framework's dialogs and all message boxes, with or without owner), while it is the
// foreground window (PadPoller.h, PadDialogCommand.h). Windows build only.
//
// A thread timer carries the polls, so that any message loop of the thread delivers them: the
// framework's modal dialogs and the boxes shown before any dialog exists. XInput is looked up at
// run time (xinput1_4.dll, else xinput1_3.dll, else xinput9_1_0.dll) at the first tick, once the
// first window's loop is idle, so that start-up does not wait for it; without XInput the timer
// stops, and without a pad nothing changes and nothing is reported.
#pragma once

namespace ui::pad {

// Starts the polls, once per process: before the first dialog or message box.
void StartPadInput();

}  // namespace ui::pad
