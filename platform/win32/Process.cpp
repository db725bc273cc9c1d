#include <windows.h>
#include <process.h>

#include <cstdint>

#include "platform/Process.h"

long long StartProgramNoWaitPlatform(const WChar* program, const WChar* argument) {
  return (long long)_wspawnl(_P_NOWAIT, program, argument, (const wchar_t*)nullptr);
}

const WChar* ProgramCommandLinePlatform() { return GetCommandLineW(); }

ProgramState WaitForProgramPlatform(long long program, int milliseconds, unsigned long& exitCode) {
  HANDLE process = reinterpret_cast<HANDLE>(static_cast<intptr_t>(program));
  DWORD waited = WaitForSingleObject(process, static_cast<DWORD>(milliseconds < 0 ? 0 : milliseconds));
  if (waited == WAIT_TIMEOUT) return kProgramRunning;
  DWORD code = 0;
  if (waited != WAIT_OBJECT_0 || !GetExitCodeProcess(process, &code)) return kProgramLost;
  exitCode = code;
  return kProgramEnded;
}

void ReleaseProgramPlatform(long long program) {
  CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(program)));
}
