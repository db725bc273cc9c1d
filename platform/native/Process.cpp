#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>

#include "platform/Process.h"
#include "platform/System.h"
#include "platform/WideText.h"

extern char** environ;

namespace {

// UTF-8 of 16-bit text, with the Windows path separator mapped to '/'.
std::string ToNativeText(const WChar* text, bool isPath) {
  std::string out = text ? WideToUtf8(text, WideLength(text)) : std::string();
  if (isPath)
    for (char& c : out)
      if (c == '\\') c = '/';
  return out;
}

}  // namespace

long long StartProgramNoWaitPlatform(const WChar* program, const WChar* argument) {
  std::string path = ToNativeText(program, true);
  if (path.find('/') == std::string::npos) path = "./" + path;
  std::string arg = ToNativeText(argument, false);
  // As with _wspawnl, the argument list starts with argv[0]: the game sees the one blank only.
  char* argv[] = {&arg[0], nullptr};
  pid_t pid = 0;
  // posix_spawn answers the error number instead of setting errno as _wspawnl does.
  if (int error = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ)) {
    errno = error;
    return -1;
  }
  return pid;
}

const WChar* ProgramCommandLinePlatform() { return W("HalvoOptions"); }

ProgramState WaitForProgramPlatform(long long program, int milliseconds, unsigned long& exitCode) {
  // waitpid has no timeout: ask again every few milliseconds until the time is up.
  const int kPause = 5;
  for (int waited = 0;; waited += kPause) {
    int status = 0;
    pid_t ended = waitpid(static_cast<pid_t>(program), &status, WNOHANG);
    if (ended < 0) return kProgramLost;
    if (ended > 0) {
      exitCode = WIFEXITED(status) ? static_cast<unsigned long>(WEXITSTATUS(status))
                                   : 128ul + static_cast<unsigned long>(WTERMSIG(status));
      return kProgramEnded;
    }
    if (waited >= milliseconds) return kProgramRunning;
    SystemSleepMilliseconds(kPause);
  }
}

// A child process holds no handle here; one that is never waited for is reaped at exit.
void ReleaseProgramPlatform(long long) {}
