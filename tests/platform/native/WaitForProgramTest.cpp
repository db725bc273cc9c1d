// Waiting for a started program: its exit code when it ends within the wait, or that it still
// runs; a program killed by a signal ends with 128 and the signal's number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/Process.h"

namespace {

std::basic_string<WChar> Wide(const char* text) {
  return std::basic_string<WChar>(text, text + std::string(text).size());
}

void WriteScript(const char* name, const std::string& body) {
  std::ofstream(name, std::ios::trunc) << "#!/bin/sh\n" << body << "\n";
  chmod(name, 0755);
}

TEST(WaitForProgram, TellsTheExitCodeOrThatTheProgramRuns) {
  const struct {
    const char* name;
    const char* body;
    unsigned long code;
  } cases[] = {
      {"ends_well.sh", "exit 0", 0},
      {"ends_with_3.sh", "exit 3", 3},
      {"killed.sh", "kill -SEGV $$", 128 + 11},
  };
  for (const auto& c : cases) {
    WriteScript(c.name, c.body);
    long long program = StartProgramNoWait(Wide(c.name).c_str(), W(" "));
    ASSERT_NE(program, -1) << c.name;
    unsigned long code = 12345;
    EXPECT_EQ(WaitForProgram(program, 10000, code), kProgramEnded) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(WaitForProgram(program, 0, code), kProgramLost) << c.name;  // waited for already
    ReleaseProgram(program);
  }
}

TEST(WaitForProgram, AProgramStillRunningIsRunning) {
  WriteScript("runs.sh", "sleep 0.5");
  long long program = StartProgramNoWait(W("runs.sh"), W(" "));
  ASSERT_NE(program, -1);
  unsigned long code = 0;
  EXPECT_EQ(WaitForProgram(program, 0, code), kProgramRunning);
  EXPECT_EQ(WaitForProgram(program, 20000, code), kProgramEnded);
}

}  // namespace
