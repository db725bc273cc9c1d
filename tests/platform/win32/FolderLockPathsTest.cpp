// Windows reaches one folder by many spellings: letters in another case, the 8.3 short name. Each
// meets the lock the first spelling took. (Another drive letter for the folder, which Wine makes
// in the prefix's dosdevices and not through DefineDosDevice, is tried end to end.)
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/FolderLock.h"

namespace {

class FolderLockPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    start = std::filesystem::current_path();
    folder = start / L"Folder with a long name";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::current_path(start); }

  // Whether a second lock is refused while one taken through the folder's own name is held.
  bool SecondStartThroughIsRefused(const std::wstring& spelling) {
    std::filesystem::current_path(folder);
    FolderLock first;
    EXPECT_TRUE(first.TakeForWorkingDirectory("HalvoOptions"));
    EXPECT_TRUE(SetCurrentDirectoryW(spelling.c_str()))
        << GetLastError() << " " << std::filesystem::path(spelling).string();
    FolderLock second;
    const bool refused = !second.TakeForWorkingDirectory("HalvoOptions");
    std::filesystem::current_path(start);
    return refused;
  }

  std::filesystem::path start, folder;
};

TEST_F(FolderLockPaths, EverySpellingOfTheFolderMeetsOneLock) {
  wchar_t shortName[MAX_PATH];
  DWORD length = GetShortPathNameW(folder.c_str(), shortName, MAX_PATH);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
  ASSERT_NE(std::wstring(shortName), folder.wstring());  // a short name of its own
  EXPECT_TRUE(SecondStartThroughIsRefused(shortName)) << shortName;

  std::wstring upper = folder.wstring();
  CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
  EXPECT_TRUE(SecondStartThroughIsRefused(upper));
}

}  // namespace

namespace {

// Two drives may hold folders with the same file index: only the volume's serial number tells
// their locks apart.
TEST_F(FolderLockPaths, TheIdentitysVolumeIsTheDrivesSerialNumber) {
  std::filesystem::current_path(folder);
  FolderIdentity identity = {};
  const bool known = WorkingDirectoryIdentity(identity);
  std::filesystem::current_path(start);
  ASSERT_TRUE(known);

  wchar_t volumeRoot[MAX_PATH];
  ASSERT_TRUE(GetVolumePathNameW(folder.c_str(), volumeRoot, MAX_PATH)) << GetLastError();
  DWORD serial = 0;
  ASSERT_TRUE(GetVolumeInformationW(volumeRoot, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
      << GetLastError();
  ASSERT_NE(serial, 0u);
  EXPECT_EQ(identity.volume, serial);
}

}  // namespace
