#include "app/GameWatch.h"

#include <cmath>
#include <cstdlib>

#include "app/SettingsRecords.h"
#include "base/Log.h"
#include "base/Timer.h"

namespace {

const double kDefaultWatchSeconds = 30;
const double kLongestWatchSeconds = 24 * 60 * 60;
// How often the watch looks for another launcher while the game runs.
const int kLookMilliseconds = 100;

GameWatchOutcome Keep(const char* fileName, const DialogKeys& keys, GameWatchOutcome kept) {
  return SaveSettingsRecord(fileName, keys) ? kept : kWatchRecordNotWritten;
}

// After a failure within the watch time: a record only when the settings differ from the last
// good ones; unchanged settings did not make the game fail.
GameWatchOutcome RecordFailure(const DialogKeys& saved, const WatchedGame& game) {
  DialogKeys lastGood;
  if (!LoadSettingsRecord(kLastGoodSettingsFile, lastGood)) {
    LogMessage("Game watch: no last good settings yet, nothing to offer");
    return kWatchNothingToRecord;
  }
  if (ChangedKeys(saved, lastGood).empty()) {
    LogMessage("Game watch: the game ran on its last good settings, nothing to offer");
    return kWatchNothingToRecord;
  }
  if (game.anotherLauncherStarted()) return kWatchLeftToOtherLauncher;
  GameWatchOutcome outcome = Keep(kFailedSettingsFile, saved, kWatchRecordedFailure);
  if (outcome == kWatchRecordedFailure)
    LogMessage("Game watch: failure right after a change recorded in %s", kFailedSettingsFile);
  return outcome;
}

}  // namespace

double GameWatchSeconds() {
  const char* text = std::getenv("HALVO_GAME_WATCH_SECONDS");
  if (!text) return kDefaultWatchSeconds;
  char* end = nullptr;
  double seconds = std::strtod(text, &end);
  if (end == text || *end != 0 || !std::isfinite(seconds) || seconds < 0 || seconds > kLongestWatchSeconds) {
    LogMessage("HALVO_GAME_WATCH_SECONDS=%s is no number of seconds from 0 to %.0f: watching %.0f s", text,
               kLongestWatchSeconds, kDefaultWatchSeconds);
    return kDefaultWatchSeconds;
  }
  return seconds;
}

GameWatchOutcome WatchGame(const WatchedGame& game, const DialogKeys& saved, double seconds) {
  LogMessage("Game watch: started for %g s", seconds);
  const double start = GetTime();
  for (;;) {
    if (game.anotherLauncherStarted()) return kWatchLeftToOtherLauncher;
    const double left = seconds - (GetTime() - start);
    if (left <= 0) break;
    const int slice =
        left * 1000 < kLookMilliseconds ? static_cast<int>(std::ceil(left * 1000)) : kLookMilliseconds;
    unsigned long exitCode = 0;
    ProgramState state = game.wait(slice, exitCode);
    if (state == kProgramRunning) continue;
    if (game.anotherLauncherStarted()) return kWatchLeftToOtherLauncher;
    if (state == kProgramLost) {
      LogMessage("Game watch: the game cannot be watched, nothing recorded");
      return kWatchNothingToRecord;
    }
    LogMessage("Game watch: the game ended after %.1f s with code %lu (0x%08lX)", GetTime() - start, exitCode,
               exitCode);
    if (exitCode == 0) return kWatchNothingToRecord;
    return RecordFailure(saved, game);
  }
  GameWatchOutcome outcome = Keep(kLastGoodSettingsFile, saved, kWatchKeptLastGood);
  if (outcome != kWatchKeptLastGood) return outcome;
  // A failure recorded before belongs to settings that have since proved good or been replaced.
  RemoveSettingsRecord(kFailedSettingsFile);
  LogMessage("Game watch: the game ran %g s, its settings kept as the last good ones in %s", seconds,
             kLastGoodSettingsFile);
  return outcome;
}
