// The watch over the game after "Save && Play": the settings the game ran on for the whole watch
// time become the last good ones, a failure within it right after a change is recorded, and
// nothing is written once another launcher has started in the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameWatch.h"
#include "app/SettingsRecords.h"
#include "platform/System.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/LogWatch.h"

namespace fs = std::filesystem;

namespace {

const unsigned long kAccessViolation = 0xC0000005;

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "<none>";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

DialogKeys Keys(int windowed) {
  DialogKeys keys;
  keys[kKeyResX] = {true, 1920, ""};
  keys[kKeyWindowed] = {true, windowed, ""};
  return keys;
}

// A game that runs for a number of waits (-1: for ever) and then ends with a code, and a second
// launcher that has started from one of the watch's looks for one on (-1: never). The watch
// looks before each wait, after the game ended, and before it writes a failure's record.
struct ScriptedGame {
  int waitsBeforeEnd = -1;
  unsigned long exitCode = 0;
  int launcherStartsAtLook = -1;
  bool lost = false;
  int waits = 0;
  int looks = 0;

  WatchedGame Calls() {
    WatchedGame game;
    game.wait = [this](int milliseconds, unsigned long& code) {
      ++waits;
      if (lost) return kProgramLost;
      if (waitsBeforeEnd >= 0 && waits > waitsBeforeEnd) {
        code = exitCode;
        return kProgramEnded;
      }
      SystemSleepMilliseconds(milliseconds);
      return kProgramRunning;
    };
    game.anotherLauncherStarted = [this] {
      return launcherStartsAtLook >= 0 && ++looks >= launcherStartsAtLook;
    };
    return game;
  }
};

class GameWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all("cfg");
    fs::create_directories("cfg");
  }
};

TEST_F(GameWatch, WhatTheWatchKeeps) {
  const std::string kLastGood = "resX=1920\r\nwindowed=0\r\n", kChanged = "resX=1920\r\nwindowed=1\r\n";
  const struct {
    const char* name;
    bool lastGoodBefore;
    int windowed;  // the saved settings; the last good ones have 0
    ScriptedGame game;
    GameWatchOutcome outcome;
    std::string lastGood;
    std::string failure;
  } cases[] = {
      {"ran the whole time", true, 1, {}, kWatchKeptLastGood, kChanged, "<none>"},
      {"ran the whole time, the first time", false, 1, {}, kWatchKeptLastGood, kChanged, "<none>"},
      {"ended well", true, 1, {1, 0}, kWatchNothingToRecord, kLastGood, "<none>"},
      {"failed right after a change",
       true,
       1,
       {1, kAccessViolation},
       kWatchRecordedFailure,
       kLastGood,
       kChanged},
      {"failed with exit code 1", true, 1, {0, 1}, kWatchRecordedFailure, kLastGood, kChanged},
      {"failed on the last good settings",
       true,
       0,
       {1, kAccessViolation},
       kWatchNothingToRecord,
       kLastGood,
       "<none>"},
      {"failed with no last good settings yet",
       false,
       1,
       {1, kAccessViolation},
       kWatchNothingToRecord,
       "<none>",
       "<none>"},
      {"another launcher started while it ran",
       true,
       1,
       {-1, 0, 2},
       kWatchLeftToOtherLauncher,
       kLastGood,
       "<none>"},
      {"another launcher started, then it failed",
       true,
       1,
       {3, kAccessViolation, 1},
       kWatchLeftToOtherLauncher,
       kLastGood,
       "<none>"},
      {"another launcher started as it failed",
       true,
       1,
       {1, kAccessViolation, 3},
       kWatchLeftToOtherLauncher,
       kLastGood,
       "<none>"},
      {"another launcher started as the failure was to be recorded",
       true,
       1,
       {1, kAccessViolation, 4},
       kWatchLeftToOtherLauncher,
       kLastGood,
       "<none>"},
      {"cannot be asked", true, 1, {-1, 0, -1, true}, kWatchNothingToRecord, kLastGood, "<none>"},
  };
  for (const auto& c : cases) {
    fs::remove_all("cfg");
    fs::create_directories("cfg");
    if (c.lastGoodBefore) {
      ASSERT_TRUE(SaveSettingsRecord(kLastGoodSettingsFile, Keys(0)));
    }
    ScriptedGame game = c.game;
    EXPECT_EQ(WatchGame(game.Calls(), Keys(c.windowed), 0.3), c.outcome) << c.name;
    EXPECT_EQ(ReadFile("cfg/game.cfg.good"), c.lastGood) << c.name;
    EXPECT_EQ(ReadFile("cfg/game.cfg.failed"), c.failure) << c.name;
  }
}

TEST_F(GameWatch, ARunOverTheWholeTimeClearsAFailureRecordedBefore) {
  ASSERT_TRUE(SaveSettingsRecord(kFailedSettingsFile, Keys(1)));
  ScriptedGame game;
  EXPECT_EQ(WatchGame(game.Calls(), Keys(0), 0.2), kWatchKeptLastGood);
  EXPECT_FALSE(fs::exists("cfg/game.cfg.failed"));
}

TEST_F(GameWatch, TheLogSaysEachStep) {
  ASSERT_TRUE(SaveSettingsRecord(kLastGoodSettingsFile, Keys(0)));
  {
    LogWatch log;
    ScriptedGame game{1, kAccessViolation};
    WatchGame(game.Calls(), Keys(1), 3);
    const std::vector<std::string> entries = log.NewEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "Game watch: started for 3 s");
    EXPECT_EQ(entries[1].rfind("Game watch: the game ended after 0.", 0), 0u) << entries[1];
    EXPECT_NE(entries[1].find(" s with code 3221225477 (0xC0000005)"), std::string::npos) << entries[1];
    EXPECT_EQ(entries[2], "Game watch: failure right after a change recorded in cfg\\game.cfg.failed");
  }
  {
    LogWatch log;
    ScriptedGame game;
    WatchGame(game.Calls(), Keys(1), 0.2);
    EXPECT_EQ(log.NewEntries(),
              (std::vector<std::string>{
                  "Game watch: started for 0.2 s",
                  "Game watch: the game ran 0.2 s, its settings kept as the last good ones in "
                  "cfg\\game.cfg.good",
              }));
  }
  {
    LogWatch log;
    ScriptedGame game{-1, 0, 2};
    WatchGame(game.Calls(), Keys(1), 0.2);
    EXPECT_EQ(log.NewEntries(), (std::vector<std::string>{"Game watch: started for 0.2 s"}));
  }
}

TEST(WatchTime, TheVariableSetsTheWatchTime) {
  const struct {
    const char* value;  // null: not set
    double seconds;
    bool logged;
  } cases[] = {
      {nullptr, 30, false},    {"3", 3, false},   {"0.5", 0.5, false}, {"0", 0, false},
      {"86400", 86400, false}, {"abc", 30, true}, {"-1", 30, true},    {"3s", 30, true},
      {"86401", 30, true},     {"nan", 30, true}, {"inf", 30, true},
  };
  for (const auto& c : cases) {
    ScopedVariable variable("HALVO_GAME_WATCH_SECONDS", c.value);
    LogWatch log;
    EXPECT_EQ(GameWatchSeconds(), c.seconds) << (c.value ? c.value : "unset");
    EXPECT_EQ(log.NewEntries().size(), c.logged ? 1u : 0u) << (c.value ? c.value : "unset");
  }
}

}  // namespace
