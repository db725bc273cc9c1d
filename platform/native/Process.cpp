#include <spawn.h>
#include <sys/types.h>

#include <string>

#include "platform/Process.h"

extern char** environ;

namespace {

// UTF-8 of 16-bit text, with the Windows path separator mapped to '/'.
std::string ToNativeText(const WChar* text, bool isPath) {
  std::string out;
  for (; text && *text; ++text) {
    unsigned code = *text;
    if (isPath && code == '\\') code = '/';
    if (code < 0x80) {
      out.push_back((char)code);
    } else if (code < 0x800) {
      out.push_back((char)(0xC0 | (code >> 6)));
      out.push_back((char)(0x80 | (code & 0x3F)));
    } else {
      out.push_back((char)(0xE0 | (code >> 12)));
      out.push_back((char)(0x80 | ((code >> 6) & 0x3F)));
      out.push_back((char)(0x80 | (code & 0x3F)));
    }
  }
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
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}
