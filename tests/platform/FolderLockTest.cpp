// One holder per folder: a second lock of the same folder is refused while the first is held,
// and whatever the path's letter case; another folder has a lock of its own.
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/WideText.h"

namespace {

std::string NameOf(const std::u16string& path) {
  std::basic_string<WChar> units(path.begin(), path.end());
  return FolderLockName("HalvoOptions", units.data(), static_cast<int>(units.size()));
}

TEST(FolderLock, NameFoldsLetterCaseAndFitsTheSystemsRules) {
  const std::string name = NameOf(u"C:\\Games\\Halvo");
  EXPECT_EQ(name.size(), std::string("HalvoOptions-").size() + 16);
  EXPECT_EQ(name.compare(0, 13, "HalvoOptions-"), 0);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 13), std::string::npos) << name;
  EXPECT_EQ(NameOf(u"c:\\GAMES\\halvo"), name);
  for (const char16_t* other : {u"C:\\Games\\Halvo2", u"C:\\Games\\Halv", u"D:\\Games\\Halvo", u""})
    EXPECT_NE(NameOf(other), name);
  // A path far beyond MAX_PATH still gives a short name without '\'.
  const std::string longName = NameOf(u"C:\\" + std::u16string(32000, u'x'));
  EXPECT_EQ(longName.size(), name.size());
  EXPECT_EQ(longName.find('\\'), std::string::npos);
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
