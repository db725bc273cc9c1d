// Through the whole program: "Save && Play" keeps the settings the game ran on for the whole
// watch time; a failure right after a change makes the next start ask, once, whether to go back
// to them; and a second launcher is neither kept out nor written over by the watching one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SettingsRecords.h"
#include "platform/FaultInjection.h"
#include "platform/FolderLock.h"
#include "platform/Process.h"
#include "platform/StartNotice.h"
#include "resources/resource.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"

namespace fs = std::filesystem;

namespace {

const unsigned long kAccessViolation = 0xC0000005;
const char kSettings[] = "; mine\r\nlangdir = \"english\"\r\nwindowed = 0\r\nunknown = 7\r\n";

class LastGoodSettings : public OptionsDialogTest {
 protected:
  void SetUp() override {
    OptionsDialogTest::SetUp();
    WriteConfig(kSettings);
  }

 public:
  using OptionsDialogTest::WriteConfig;

  // "Save && Play", optionally ticking "Windowed" first; the game runs the whole watch time
  // (none) or ends at once with the code.
  void Play(bool tickWindowed, std::optional<unsigned long> gameEnds) {
    gameExitCode = gameEnds;
    Run([tickWindowed](DialogSession& session) {
      if (tickWindowed) session.Click(IDC_WINDOWED);
      session.Click(IDOK);
    });
    ASSERT_TRUE(dialogOpened);
  }
  // A start that is cancelled, answering a question with answer.
  void StartAndCancel(int answer) {
    ui::memory::Reset();
    ui::memory::SetMessageBoxAnswer(answer);
    Run([](DialogSession& session) { session.PressEscape(); });
  }
  // The settings kept as the last good ones, then windowed ticked and a crash at once.
  void FailRightAfterAChange() {
    Play(false, std::nullopt);
    ASSERT_TRUE(fs::exists("cfg/game.cfg.good"));
    lastGoodFile = ReadConfig();
    Play(true, kAccessViolation);
    ASSERT_TRUE(fs::exists("cfg/game.cfg.failed"));
  }

  ScopedVariable watchTime{"HALVO_GAME_WATCH_SECONDS", "0.2"};
  std::string lastGoodFile;  // cfg\game.cfg as the game last ran on it
};

TEST_F(LastGoodSettings, AFailureRightAfterAChangeIsAskedAboutAndYesGoesBack) {
  FailRightAfterAChange();
  LogWatch log;
  StartAndCancel(IDYES);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text),
            "The game ended with an error soon after these settings were changed:\n"
            "Windowed: on, before off\n\n"
            "Go back to the settings the game last ran on?");
  EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "Halvo Options");
  EXPECT_EQ(MessageBoxes()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND));
  EXPECT_FALSE(MessageBoxes()[0].hasOwner);
  EXPECT_EQ(ReadConfig(), lastGoodFile);  // "windowed = 0" again, every other line as it was
  EXPECT_EQ(opened[IDC_WINDOWED].check, 0);
  EXPECT_FALSE(fs::exists("cfg/game.cfg.failed"));
  EXPECT_EQ(log.NewEntries(), (std::vector<std::string>{
                                  "Restore of the last good settings offered: windowed 1 (before 0)",
                                  "Restore answered Yes: the last good settings written to cfg\\game.cfg",
                              }));
  // Asked once.
  StartAndCancel(IDYES);
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(LastGoodSettings, NoKeepsTheFileAndIsNotAskedAgain) {
  FailRightAfterAChange();
  const std::string failedOn = ReadConfig();
  StartAndCancel(IDNO);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadConfig(), failedOn);
  EXPECT_EQ(opened[IDC_WINDOWED].check, 1);
  StartAndCancel(IDYES);
  EXPECT_TRUE(MessageBoxes().empty());
  EXPECT_EQ(ReadConfig(), failedOn);
}

TEST_F(LastGoodSettings, ABoxThatGivesNeitherAnswerAsksAgainNextTime) {
  FailRightAfterAChange();
  StartAndCancel(IDOK);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  StartAndCancel(IDYES);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadConfig(), lastGoodFile);
}

// A "Yes" whose save fails keeps the file and the record: the question comes again.
TEST_F(LastGoodSettings, AYesThatCannotBeSavedAsksAgainNextTime) {
  FailRightAfterAChange();
  const std::string failedOn = ReadConfig();
  SimulateDiskFull(0);
  StartAndCancel(IDYES);
  ClearFileFaults();
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadConfig(), failedOn);
  EXPECT_TRUE(fs::exists("cfg/game.cfg.failed"));
  StartAndCancel(IDYES);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadConfig(), lastGoodFile);
}

// What does not ask: a failure with the last good settings, a game that ended well, a failure
// before any run lasted the watch time, and a file changed since the failure.
TEST_F(LastGoodSettings, NothingIsAskedWithoutAChangeToBlame) {
  const struct {
    const char* name;
    std::function<void(LastGoodSettings&)> before;
  } cases[] = {
      {"a failure on unchanged settings",
       [](LastGoodSettings& t) {
         t.Play(false, std::nullopt);
         t.Play(false, kAccessViolation);
       }},
      {"a change that ended well",
       [](LastGoodSettings& t) {
         t.Play(false, std::nullopt);
         t.Play(true, 0);
       }},
      {"no last good settings yet", [](LastGoodSettings& t) { t.Play(true, kAccessViolation); }},
      {"the file changed since the failure",
       [](LastGoodSettings& t) {
         t.FailRightAfterAChange();
         t.WriteConfig("windowed = 1\r\nvsync = 1\r\n");
       }},
  };
  for (const auto& c : cases) {
    fs::remove_all("cfg");
    WriteConfig(kSettings);
    c.before(*this);
    const std::string before = ReadConfig();
    StartAndCancel(IDYES);
    EXPECT_TRUE(MessageBoxes().empty()) << c.name;
    EXPECT_EQ(ReadConfig(), before) << c.name;
    EXPECT_FALSE(fs::exists("cfg/game.cfg.failed")) << c.name;
  }
}

// The same failure again after going back asks nothing: the settings are the last good ones.
TEST_F(LastGoodSettings, TheSameFailureAfterGoingBackAsksNothing) {
  FailRightAfterAChange();
  StartAndCancel(IDYES);
  Play(false, kAccessViolation);
  StartAndCancel(IDYES);
  EXPECT_TRUE(MessageBoxes().empty());
}

// While the first launcher watches, a second start takes the folder's lock and announces
// itself, as a second HalvoOptions.exe does; then the game fails. Nothing is recorded.
ProgramState SecondLauncherThenCrash(long long, int, unsigned long& exitCode) {
  FolderLock second;
  EXPECT_TRUE(second.TakeForWorkingDirectory("HalvoOptions"));
  StartNotice::Announce("HalvoOptions");
  exitCode = kAccessViolation;
  return kProgramEnded;
}

TEST_F(LastGoodSettings, ASecondLauncherMeanwhileIsLetInAndNotWrittenOver) {
  Play(false, std::nullopt);
  SetWaitForProgramHook(SecondLauncherThenCrash);
  LogWatch log;
  Run([](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    session.Click(IDOK);
  });
  EXPECT_FALSE(fs::exists("cfg/game.cfg.failed"));
  const std::vector<std::string> entries = log.NewEntries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back(), "Game watch: started for 0.2 s");
}

}  // namespace
