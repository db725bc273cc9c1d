// Windows compares file names without regard to the case of any letter, not only of ASCII ones:
// so does the lock's name.
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <string>

TEST(FolderLock, NameFoldsTheCaseOfEveryLetter) {
  const std::wstring lower = L"C:\\Spiele\\\u00e4lter \u0161ah", upper = L"C:\\SPIELE\\\u00c4LTER \u0160AH";
  EXPECT_EQ(FolderLockName("HalvoOptions", lower.data(), static_cast<int>(lower.size())),
            FolderLockName("HalvoOptions", upper.data(), static_cast<int>(upper.size())));
}
