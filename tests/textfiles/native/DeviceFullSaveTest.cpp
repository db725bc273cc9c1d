#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "../TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
namespace fs = std::filesystem;

// A disk that is really full, not a fault hook: the temporary file leads to
// /dev/full, where every write that reaches the kernel fails with ENOSPC.
TEST(TextFileSave, RealFullDeviceLeavesTheOldFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  fs::path folder = FreshFolder("device_full");
  const std::string old = "a=1\r\nb=\"text\"\r\n";
  WriteBytes(folder / "game.cfg", old);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("device_full\\game.cfg"), 0);
  ASSERT_EQ(reader.SetInt("a", 2), 0);
  fs::create_symlink("/dev/full", folder / "game.cfg.tmp");

  EXPECT_EQ(reader.Save("device_full\\game.cfg"), 1);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), old);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "game.cfg")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "game.cfg.tmp")));
  EXPECT_NE(std::strstr(reader.m_ErrorText, std::strerror(ENOSPC)), nullptr) << reader.m_ErrorText;
}
}  // namespace
