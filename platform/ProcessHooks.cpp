#include <cstdlib>

#include "platform/Process.h"

long long StartProgramNoWaitPlatform(const WChar* program, const WChar* argument);
const WChar* ProgramCommandLinePlatform();
ProgramState WaitForProgramPlatform(long long program, int milliseconds, unsigned long& exitCode);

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

void ExitProcessWithCode(int code) {
  if (g_ExitProcessHook) g_ExitProcessHook(code);
  std::exit(code);
}
