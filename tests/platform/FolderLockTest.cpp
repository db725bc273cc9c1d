// One holder per folder: a second lock of the same folder is refused while the first is held,
// however the folder is reached; another folder has a lock of its own. A holder that let go and
// listens for later starts in its folder hears of them.
#include "platform/FolderLock.h"
#include "platform/StartNotice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(FolderLock, NameHoldsTheFolderIdentityInTheSystemsRules) {
  const std::string name = FolderLockName("HalvoOptions", FolderIdentity{0x1234abcd, 0xfedcba9876543210ull});
  EXPECT_EQ(name, "HalvoOptions-000000001234abcd-fedcba9876543210");
  for (FolderIdentity other :
       {FolderIdentity{0x1234abcd, 0xfedcba9876543211ull}, FolderIdentity{0x1234abce, 0xfedcba9876543210ull}})
    EXPECT_NE(FolderLockName("HalvoOptions", other), name);
}

// Runs in folders of its own below the working directory, and returns to it.
class FolderLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    start = std::filesystem::current_path();
    std::filesystem::create_directories("lock_a");
    std::filesystem::create_directories("lock_b");
  }
  void TearDown() override { std::filesystem::current_path(start); }
  void Enter(const char* folder) { std::filesystem::current_path(start / folder); }

  std::filesystem::path start;
};

TEST_F(FolderLocks, OneHolderPerFolderUntilItLetsGo) {
  Enter("lock_a");
  {
    FolderLock first;
    ASSERT_TRUE(first.TakeForWorkingDirectory("HalvoOptions"));
    FolderLock second;
    EXPECT_FALSE(second.TakeForWorkingDirectory("HalvoOptions"));
    second.ShowHolder();  // no window to show: nothing happens
    FolderLock otherProgram;
    EXPECT_TRUE(otherProgram.TakeForWorkingDirectory("OtherProgram"));

    Enter("lock_b");
    FolderLock otherFolder;
    EXPECT_TRUE(otherFolder.TakeForWorkingDirectory("HalvoOptions"));
    Enter("lock_a");
  }
  FolderLock afterwards;
  EXPECT_TRUE(afterwards.TakeForWorkingDirectory("HalvoOptions"));
}

TEST_F(FolderLocks, AHolderCanLetGoBeforeItEnds) {
  Enter("lock_a");
  FolderLock first;
  ASSERT_TRUE(first.TakeForWorkingDirectory("HalvoOptions"));
  first.Release();
  FolderLock second;
  EXPECT_TRUE(second.TakeForWorkingDirectory("HalvoOptions"));
  first.Release();  // not held: nothing
}

// A listener hears starts in its own folder after it began listening, and no others.
TEST_F(FolderLocks, AStartIsHeardByTheFoldersListenerAlone) {
  Enter("lock_a");
  StartNotice::Announce("HalvoOptions");  // nobody listens: nothing
  StartNotice listener;
  ASSERT_TRUE(listener.Listen("HalvoOptions"));
  EXPECT_FALSE(listener.Heard());
  StartNotice::Announce("OtherProgram");
  Enter("lock_b");
  StartNotice::Announce("HalvoOptions");
  EXPECT_FALSE(listener.Heard());
  Enter("lock_a");
  StartNotice::Announce("HalvoOptions");
  EXPECT_TRUE(listener.Heard());
  EXPECT_TRUE(listener.Heard());  // and stays heard
}

TEST_F(FolderLocks, AListenerThatStoppedHearsNothingLater) {
  Enter("lock_a");
  {
    StartNotice first;
    ASSERT_TRUE(first.Listen("HalvoOptions"));
    StartNotice::Announce("HalvoOptions");
  }
  StartNotice later;
  ASSERT_TRUE(later.Listen("HalvoOptions"));
  EXPECT_FALSE(later.Heard());
}

}  // namespace
