// Process.h - starting another program without waiting, watching it end, and ending this
// process.
//
// The start, the wait, the command line and the exit go through a hook that tests replace, so that a test can
// record the start of the game and the exit code instead of starting a program or ending the test process.
#pragma once

#include "platform/WideChar.h"

// Starts program (a path relative to the working directory) with the single argument
// argument, as _wspawnl(_P_NOWAIT, program, argument, NULL) does; does not wait for it.
// Returns the process handle or id, or -1 when the program cannot be started,
// with errno telling why.
long long StartProgramNoWait(const WChar* program, const WChar* argument);

// How a started program stands after WaitForProgram.
enum ProgramState {
  kProgramRunning,  // still running when the wait ended
  kProgramEnded,    // ended; its exit code is known
  kProgramLost,     // cannot be asked (not a program this process started, or released)
};

// Waits at most milliseconds for program (what StartProgramNoWait answered) to end. Windows:
// WaitForSingleObject and GetExitCodeProcess; a crash ends with its exception code (0xC0000005
// for an access violation). Natively: waitpid; a program killed by signal s ends with 128 + s.
ProgramState WaitForProgram(long long program, int milliseconds, unsigned long& exitCode);
// Lets go of what StartProgramNoWait handed out (the process handle on Windows); the program
// runs on.
void ReleaseProgram(long long program);

// The program's command line as Windows hands it over, its own name first (GetCommandLineW);
// natively the program's name alone. A test sets another with SetCommandLineHook.
const WChar* ProgramCommandLine();

// Ends the process through the C runtime's exit with code.
[[noreturn]] void ExitProcessWithCode(int code);

// Test hooks; null restores the real calls. An exit hook must not return (it may throw).
typedef long long (*StartProgramHook)(const WChar* program, const WChar* argument);
typedef void (*ExitProcessHook)(int code);
void SetStartProgramHook(StartProgramHook hook);
void SetExitProcessHook(ExitProcessHook hook);
void SetCommandLineHook(const WChar* commandLine);
typedef ProgramState (*WaitForProgramHook)(long long program, int milliseconds, unsigned long& exitCode);
void SetWaitForProgramHook(WaitForProgramHook hook);
