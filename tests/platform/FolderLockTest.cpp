// One holder per folder: a second lock of the same folder is refused while the first is held,
// however the folder is reached; another folder has a lock of its own.
#include "platform/FolderLock.h"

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

}  // namespace
