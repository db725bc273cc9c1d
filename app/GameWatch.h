// GameWatch.h - the launcher's watch over the game it started: a game that runs the whole watch
// time makes its settings the last good ones; a game that fails within it right after a change
// of settings leaves a record that the next start offers to undo.
//
// The watch runs with the folder's lock released, so a second launcher may start meanwhile; once
// one has, the watch ends at once and writes nothing: the files are that launcher's now.
#pragma once

#include <functional>

#include "app/DialogKeys.h"
#include "platform/Process.h"

// The watch time in seconds: HALVO_GAME_WATCH_SECONDS (a number of seconds, 0 for no watch),
// else 30; a value that is no such number is logged and 30 taken.
double GameWatchSeconds();

// What the watch waits on: the game (at most milliseconds, as WaitForProgram) and whether
// another launcher has started in the folder.
struct WatchedGame {
  std::function<ProgramState(int milliseconds, unsigned long& exitCode)> wait;
  std::function<bool()> anotherLauncherStarted;
};

enum GameWatchOutcome {
  kWatchKeptLastGood,         // the game ran the whole time; the record of the last good settings written
  kWatchRecordedFailure,      // failed right after a change; the record of the failure written
  kWatchNothingToRecord,      // ended well, or failed on the last good settings or with none yet
  kWatchLeftToOtherLauncher,  // another launcher started: nothing written, nothing logged
  kWatchRecordNotWritten,     // a record to write could not be saved (the save logged why)
};

// Watches game for seconds, the game having been started with the dialog's keys saved; logs
// each step.
GameWatchOutcome WatchGame(const WatchedGame& game, const DialogKeys& saved, double seconds);
