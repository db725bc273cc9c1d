// -play (or /play): the game starts with the saved settings and no dialog shows, unless the
// settings cannot be read or a failure waits to be asked about: then the start is one without
// the option.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DialogKeys.h"
#include "app/LauncherStart.h"
#include "app/SettingsRecords.h"
#include "resources/resource.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/OptionsDialogFixture.h"

namespace {

TEST(PlayOption, TheOptionIsAWordOfItsOwnAfterTheProgramsName) {
  const struct {
    const WChar* commandLine;
    bool play;
  } cases[] = {
      {W("HalvoOptions.exe -play"), true},
      {W("HalvoOptions.exe /play"), true},
      {W("HalvoOptions.exe -PLAY"), true},
      {W("\"C:\\Games\\Halvo Game\\HalvoOptions.exe\"  \t-play  "), true},
      {W("HalvoOptions.exe --other -play"), true},
      {W("HalvoOptions.exe"), false},
      {W("HalvoOptions.exe -player"), false},
      {W("HalvoOptions.exe play"), false},
      {W("HalvoOptions.exe -pla"), false},
      {W("-play"), false},  // the program's own name
      {W("\"C:\\-play dir\\HalvoOptions.exe\""), false},
      {W(""), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HasPlayOption(c.commandLine), c.play) << Utf8(ui::memory::Text(c.commandLine));
}

class PlayOptionStart : public OptionsDialogTest {
 protected:
  void SetUp() override {
    OptionsDialogTest::SetUp();
    WriteConfig("windowed = 1\r\n");
    commandLine = W("HalvoOptions.exe -play");
  }
  ScopedVariable watchTime{"HALVO_GAME_WATCH_SECONDS", "0"};

 public:
  using OptionsDialogTest::WriteConfig;
};

TEST_F(PlayOptionStart, ReadableSettingsStartTheGameWithoutTheDialog) {
  Run();
  EXPECT_FALSE(dialogOpened);
  EXPECT_TRUE(MessageBoxes().empty());
  ASSERT_EQ(gameStarts.size(), 1u);
  EXPECT_EQ(gameStarts[0].program, "Halvo.exe");
  EXPECT_EQ(gameStarts[0].argument, " ");
  EXPECT_EQ(ReadConfig(), "windowed = 1\r\n");
}

TEST_F(PlayOptionStart, SettingsThatCannotBeReadOpenTheDialogAsWithoutTheOption) {
  const struct {
    const char* name;
    std::function<void(PlayOptionStart&)> damage;
    const char* box;  // the box the start without the option shows
  } cases[] = {
      {"no cfg\\game.cfg", [](PlayOptionStart&) { std::filesystem::remove("cfg/game.cfg"); },
       "Cannot open file cfg\\game.cfg\nThe file is missing."},
      {"a broken block", [](PlayOptionStart& t) { t.WriteConfig("#Entry\r\n}\r\n"); }, nullptr},
      {"no lang\\languages.cfg", [](PlayOptionStart&) { std::filesystem::remove("lang/languages.cfg"); },
       nullptr},
  };
  for (const auto& c : cases) {
    SetUp();
    gameStarts.clear();
    c.damage(*this);
    Run([](DialogSession& session) { session.Click(IDOK); });
    EXPECT_TRUE(gameStarts.empty()) << c.name;
    ASSERT_EQ(MessageBoxes().size(), 1u) << c.name;
    if (c.box) EXPECT_EQ(Utf8(MessageBoxes()[0].text), c.box) << c.name;
  }
}

// The failure's question first; the dialog then opens, and the game starts only from it.
TEST_F(PlayOptionStart, AFailureWaitingIsAskedAboutAndTheDialogOpens) {
  DialogKeys lastGood, failed;
  lastGood[kKeyWindowed] = {true, 0, ""};
  failed[kKeyWindowed] = {true, 1, ""};
  ASSERT_TRUE(SaveSettingsRecord(kLastGoodSettingsFile, lastGood));
  ASSERT_TRUE(SaveSettingsRecord(kFailedSettingsFile, failed));
  ui::memory::SetMessageBoxAnswer(IDNO);
  Run([this](DialogSession& session) {
    EXPECT_TRUE(gameStarts.empty());
    session.PressEscape();
  });
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_TRUE(dialogOpened);
  EXPECT_TRUE(gameStarts.empty());
}

TEST_F(PlayOptionStart, AGameThatCannotStartOpensTheDialog) {
  gameStartResult = -1;
  Run([](DialogSession& session) { session.PressEscape(); });
  EXPECT_TRUE(dialogOpened);
  EXPECT_EQ(gameStarts.size(), 1u);
}

}  // namespace
