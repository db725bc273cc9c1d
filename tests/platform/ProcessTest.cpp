// Starting a program: a start that fails says why through errno, as _wspawnl does, so that the
// reason can be told to the player.
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(Process, AMissingProgramCannotStartAndErrnoSaysWhy) {
  errno = 0;
  EXPECT_EQ(StartProgramNoWait(W("no_such_program.exe"), W(" ")), -1);
  EXPECT_EQ(errno, ENOENT);
}
