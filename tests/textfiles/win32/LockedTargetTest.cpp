#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "../TestFiles.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// Another program holding cfg\game.cfg open, as a running game, an editor, a virus scanner or an
// indexer may do: without sharing it, or sharing reads and writes but not its deletion, so that it
// opens for writing yet cannot be replaced. The save waits about a second for it to let go.
TEST(TextFileSave, AHeldTargetIsWaitedForAndLeftAsItWasWhenItIsNotLetGo) {
  const struct {
    const char* name;
    DWORD share;
    int holdMilliseconds;  // -1: held until the save has given up
    int result;
  } cases[] = {
      {"the holder lets go within the wait", 0, 300, 0},
      {"the holder keeps the file", 0, -1, 2},
      {"the holder shares all but deletion", FILE_SHARE_READ | FILE_SHARE_WRITE, -1, 2},
  };
  for (const auto& c : cases) {
    std::filesystem::path folder = FreshFolder("locked");
    const std::string old = "a=1\r\n";
    WriteBytes(folder / "game.cfg", old);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("locked\\game.cfg"), 0);
    ASSERT_EQ(reader.SetInt("a", 2), 0);

    HANDLE lock = CreateFileW(L"locked\\game.cfg", GENERIC_READ, c.share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    std::thread holder;
    if (c.holdMilliseconds >= 0)
      holder = std::thread([&] {
        Sleep(c.holdMilliseconds);
        CloseHandle(lock);
      });
    int result = reader.Save("locked\\game.cfg");
    if (holder.joinable())
      holder.join();
    else
      CloseHandle(lock);

    EXPECT_EQ(result, c.result) << c.name << ": " << reader.m_ErrorText;
    if (c.result != 0) {
      EXPECT_STREQ(reader.m_ErrorText,
                   "Can not save file locked\\game.cfg: could not replace it (another program holds it)")
          << c.name;
    }
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.result == 0 ? "a=2\r\n" : old) << c.name;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
  }
}
}  // namespace
