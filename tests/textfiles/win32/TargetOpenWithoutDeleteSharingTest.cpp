#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "../TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// Another program keeps the file open for reading and writing but does not
// let it be deleted or renamed over: the target opens for writing, yet it
// cannot be replaced, which is the last step of a save.
TEST(TextFileSave, TargetThatCannotBeReplacedIsLeftAsItWas) {
  std::filesystem::path folder = FreshFolder("no_delete_sharing");
  const std::string old = "a=1\r\n";
  WriteBytes(folder / "game.cfg", old);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("no_delete_sharing\\game.cfg"), 0);
  ASSERT_EQ(reader.SetInt("a", 2), 0);

  HANDLE holder = CreateFileW(L"no_delete_sharing\\game.cfg", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  int result = reader.Save("no_delete_sharing\\game.cfg");
  CloseHandle(holder);

  EXPECT_EQ(result, 2);
  EXPECT_STREQ(reader.m_ErrorText, "Can not save file no_delete_sharing\\game.cfg: could not replace it");
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), old);
  EXPECT_FALSE(std::filesystem::exists(folder / "game.cfg.tmp"));
}
}  // namespace
