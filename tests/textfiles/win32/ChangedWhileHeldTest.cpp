// A program that holds cfg\game.cfg without sharing while it writes its change (a sync client
// restoring the file) is waited for at the check before a save, which then takes the change in.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "../TestFiles.h"
#include "textfiles/ConfigFileReader.h"

TEST(ChangedFileSave, AHolderThatWritesItsChangeIsWaitedForAndTheChangeTakenIn) {
  std::filesystem::path folder = FreshFolder("changed_held");
  WriteBytes(folder / "game.cfg", "windowed = 0\r\nViewDistance = 3000\r\n");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("changed_held\\game.cfg"), kOk);
  ASSERT_EQ(reader.SetInt("windowed", 1), kOk);
  HANDLE holder = CreateFileW(L"changed_held\\game.cfg", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::thread writer([&] {
    Sleep(300);
    const std::string changed = "windowed = 0\r\nViewDistance = 5000\r\n";
    DWORD written = 0;
    WriteFile(holder, changed.data(), static_cast<DWORD>(changed.size()), &written, nullptr);
    CloseHandle(holder);
  });
  SaveResult result = reader.Save("changed_held\\game.cfg");
  writer.join();
  EXPECT_EQ(result, kOk) << reader.m_ErrorText;
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), "windowed = 1\r\nViewDistance = 5000\r\n");
}
