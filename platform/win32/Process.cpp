#include <windows.h>

#include <process.h>

#include <cstdint>

#include "platform/DynamicLibrary.h"
#include "platform/Process.h"

namespace {

// The started game may take the foreground from the launcher, which has it: Windows lets only
// the foreground process hand it on, and handhelds' launcher rules ask for it. GetProcessId is
// looked up at run time (Windows XP SP1 and later).
void LetTakeForeground(HANDLE process) {
  typedef DWORD(WINAPI * ProcessIdFunction)(HANDLE);
  DynamicLibrary::Handle kernel32 = DynamicLibrary::Load("kernel32.dll");
  auto processId = reinterpret_cast<ProcessIdFunction>(
      kernel32 ? DynamicLibrary::FindExport(kernel32, "GetProcessId") : nullptr);
  DWORD id = processId ? processId(process) : 0;
  if (id) AllowSetForegroundWindow(id);
  DynamicLibrary::Free(kernel32);
}

}  // namespace

long long StartProgramNoWaitPlatform(const WChar* program, const WChar* argument) {
  long long started = (long long)_wspawnl(_P_NOWAIT, program, argument, (const wchar_t*)nullptr);
  if (started != -1) LetTakeForeground(reinterpret_cast<HANDLE>(static_cast<intptr_t>(started)));
  return started;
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
