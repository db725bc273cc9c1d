// A second start for a game folder whose launcher is open ends at once: no dialog, no box, no
// start of the game, and nothing read or written, the log included. Once the first has ended,
// a start opens the dialog again.
#include <gtest/gtest.h>

#include "platform/FolderLock.h"
#include "resources/resource.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OptionsDialogFixture.h"

TEST_F(OptionsDialogTest, SecondStartForTheSameFolderEndsAtOnceWritingNothing) {
  const std::string config = "windowed = 1\r\n";
  WriteConfig(config);
  {
    FolderLock firstLauncher;
    ASSERT_TRUE(firstLauncher.TakeForWorkingDirectory("HalvoOptions"));
    LogWatch log;
    Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
    EXPECT_FALSE(dialogOpened);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_TRUE(ui::memory::CommonControlsInits().empty());
    EXPECT_TRUE(gameStarts.empty());
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(ReadConfig(), config);
    EXPECT_TRUE(log.NewEntries().empty());
  }
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  EXPECT_TRUE(dialogOpened);
}
