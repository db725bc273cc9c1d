#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// Another program holding the file open without sharing it, as a running game
// or an editor may do.
TEST(TextFileSave, LockedTargetIsLeftAsItWas) {
  std::filesystem::path folder = FreshFolder("locked");
  const std::string old = "a=1\r\n";
  WriteBytes(folder / "game.cfg", old);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("locked\\game.cfg"), 0);
  ASSERT_EQ(reader.SetInt("a", 2), 0);

  HANDLE lock = CreateFileW(L"locked\\game.cfg", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  int result = reader.Save("locked\\game.cfg");
  CloseHandle(lock);

  EXPECT_NE(result, 0);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), old);
  EXPECT_FALSE(std::filesystem::exists(folder / "game.cfg.tmp"));
}
}  // namespace
