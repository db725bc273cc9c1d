#include <cstdlib>

#include "platform/Process.h"

long long StartProgramNoWaitPlatform(const WChar* program, const WChar* argument);
const WChar* ProgramCommandLinePlatform();
ProgramState WaitForProgramPlatform(long long program, int milliseconds, unsigned long& exitCode);
void ReleaseProgramPlatform(long long program);

namespace {
StartProgramHook g_StartProgramHook = nullptr;
ExitProcessHook g_ExitProcessHook = nullptr;
const WChar* g_CommandLine = nullptr;
WaitForProgramHook g_WaitForProgramHook = nullptr;
}  // namespace

void SetStartProgramHook(StartProgramHook hook) { g_StartProgramHook = hook; }
void SetExitProcessHook(ExitProcessHook hook) { g_ExitProcessHook = hook; }
void SetCommandLineHook(const WChar* commandLine) { g_CommandLine = commandLine; }
void SetWaitForProgramHook(WaitForProgramHook hook) { g_WaitForProgramHook = hook; }

ProgramState WaitForProgram(long long program, int milliseconds, unsigned long& exitCode) {
  if (g_WaitForProgramHook) return g_WaitForProgramHook(program, milliseconds, exitCode);
  return WaitForProgramPlatform(program, milliseconds, exitCode);
}

const WChar* ProgramCommandLine() { return g_CommandLine ? g_CommandLine : ProgramCommandLinePlatform(); }

long long StartProgramNoWait(const WChar* program, const WChar* argument) {
  if (g_StartProgramHook) return g_StartProgramHook(program, argument);
  return StartProgramNoWaitPlatform(program, argument);
}

// A program a test's start hook answered for was never started: there is nothing to let go of,
// and its number may be a handle of the test's own.
void ReleaseProgram(long long program) {
  if (!g_StartProgramHook) ReleaseProgramPlatform(program);
}

void ExitProcessWithCode(int code) {
  if (g_ExitProcessHook) g_ExitProcessHook(code);
  std::exit(code);
}
