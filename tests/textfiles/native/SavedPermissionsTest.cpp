// A save gives the new file the old one's permission bits, which the
// temporary file it comes from would not have by itself.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "../TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
mode_t PermissionBits(const std::filesystem::path& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(TextFileSave, TheSavedFileKeepsTheOldPermissionBits) {
  std::filesystem::path folder = FreshFolder("permissions");
  WriteBytes(folder / "game.cfg", "a=1\n");
  for (mode_t mode : {0600, 0640, 0664, 0604}) {
    ASSERT_EQ(chmod((folder / "game.cfg").c_str(), mode), 0);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("permissions\\game.cfg"), kOk);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
    ASSERT_EQ(reader.Save("permissions\\game.cfg"), kOk) << reader.m_ErrorText;
    EXPECT_EQ(PermissionBits(folder / "game.cfg"), mode) << std::oct << mode;
  }
}
}  // namespace
