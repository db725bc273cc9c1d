// SaveSteps.h - the steps both ways of saving share (a new file put in the
// target's place, or the text written into the file itself): the error number
// of a failed call, waiting for a program that holds the file for a moment (a
// virus scanner, an indexer, a sync client: about a second), and a stream
// written whole to the disk.
#pragma once

#include <cerrno>
#include <cstdio>

#include "platform/System.h"

const int kHolderAttempts = 20;
const int kHolderPauseMilliseconds = 50;

// errno after a failed call; EIO where the call set none, so that a failure
// is never read as success.
inline int FailureCode() { return errno ? errno : EIO; }

// Calls attempt (0 or an error number) again while it answers EBUSY, up to
// kHolderAttempts times; its last answer. A lasting refusal ends it at once.
template <class Attempt>
int RetryWhileHeld(Attempt attempt) {
  int error = attempt();
  for (int tries = 1; error == EBUSY && tries < kHolderAttempts; ++tries) {
    SystemSleepMilliseconds(kHolderPauseMilliseconds);
    error = attempt();
  }
  return error;
}

// Writes all of contents to the open stream, flushes it to the disk and
// closes it: 0 or the error number of the first failure. The stream's file
// time comes back in fileTime when one is given.
int WriteFlushAndClose(FILE* stream, const char* contents, long size, int* fileTime = nullptr);
