// Process.h - starting another program without waiting, and ending this process.
//
// Both go through a hook that tests replace, so that a test can record the start of the
// game and the exit code instead of starting a program or ending the test process.
#pragma once

#include "platform/WideChar.h"

// Starts program (a path relative to the working directory) with the single argument
// argument, as _wspawnl(_P_NOWAIT, program, argument, NULL) does; does not wait for it.
// Returns the process handle or id, or -1 when the program cannot be started,
// with errno telling why.
long long StartProgramNoWait(const WChar* program, const WChar* argument);

// Ends the process through the C runtime's exit with code.
[[noreturn]] void ExitProcessWithCode(int code);

// Test hooks; null restores the real calls. An exit hook must not return (it may throw).
typedef long long (*StartProgramHook)(const WChar* program, const WChar* argument);
typedef void (*ExitProcessHook)(int code);
void SetStartProgramHook(StartProgramHook hook);
void SetExitProcessHook(ExitProcessHook hook);
