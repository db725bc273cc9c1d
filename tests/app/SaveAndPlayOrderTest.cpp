// "Save && &Play" writes cfg\game.cfg completely before it asks for the game to be started: the
// game reads the settings when it starts, so a start before the save would run on the old ones.
#include "tests/support/OptionsDialogFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Process.h"
#include "resources/resource.h"

namespace {

std::vector<std::string> g_ConfigAtStart;

long long RecordConfigAtStart(const WChar*, const WChar*) {
  std::ifstream in(std::filesystem::path("cfg") / "game.cfg", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  g_ConfigAtStart.push_back(bytes.str());
  return 1234;
}

}  // namespace

TEST_F(OptionsDialogTest, SaveAndPlayWritesTheSettingsBeforeTheGameIsStarted) {
  g_ConfigAtStart.clear();
  SetStartProgramHook(RecordConfigAtStart);  // TearDown puts the real call back
  Run([](DialogSession& session) {
    session.Choose(IDC_SHADOWS, 2);
    session.Click(IDOK);
  });
  ASSERT_EQ(g_ConfigAtStart.size(), 1u);
  EXPECT_EQ(SavedValue("ShadowDetails"), "5");  // "Less shadows"
  EXPECT_EQ(g_ConfigAtStart[0], ReadConfig()) << "the game was started before the save was complete";
}
