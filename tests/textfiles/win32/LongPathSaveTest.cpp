// A file whose full path leaves no room for the temporary file's longer name
// within MAX_PATH: the save names both by the long-path form and succeeds.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../TestFiles.h"
#include "platform/FileLinks.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
TEST(TextFileSave, AFileWhosePathNearlyFillsMaxPathIsSavedThroughTheLongPathForm) {
  std::filesystem::path base = FreshFolder("long_path");
  // Folders of at most 40 letters until the full path of game.cfg is 245 characters long.
  std::string relative = "long_path";
  for (;;) {
    const size_t room = 245 - (std::filesystem::absolute(relative).string().size() + 1 + 9);
    relative += "\\" + std::string(room < 40 ? room : 40, 'd');
    if (room <= 40) break;
  }
  const std::string folder = relative;
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  const std::string path = folder + "\\game.cfg";
  const size_t fullLength = std::filesystem::absolute(path).string().size();
  ASSERT_GE(fullLength, 234u);
  ASSERT_LT(fullLength, static_cast<size_t>(MAX_PATH));
  WriteBytes(path, "a=1\r\n");
  EXPECT_EQ(LinkedFilePath(path.c_str()).substr(0, 4), "\\\\?\\");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load(path.c_str()), kOk);
  ASSERT_EQ(reader.SetInt("a", 2), kOk);
  EXPECT_EQ(reader.Save(path.c_str()), kOk) << reader.m_ErrorText;
  EXPECT_EQ(ReadBytes(path), "a=2\r\n");
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
}
}  // namespace
