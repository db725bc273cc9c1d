#include <process.h>

#include "platform/Process.h"

long long StartProgramNoWaitPlatform(const WChar* program, const WChar* argument) {
  return (long long)_wspawnl(_P_NOWAIT, program, argument, (const wchar_t*)nullptr);
}
