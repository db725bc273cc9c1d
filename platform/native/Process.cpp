#include <spawn.h>
#include <sys/types.h>

#include <cerrno>
#include <string>

#include "platform/Process.h"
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
