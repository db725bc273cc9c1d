#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "../TestFiles.h"
#include "files/Compress.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace {
// Saves reader to path (ASCII) while another handle holds the file with the given sharing: for
// holdMilliseconds (then it lets go), or, with -1, until the save has given up.
SaveResult SaveWhileHeld(ConfigFileReader& reader, const char* path, DWORD share, int holdMilliseconds) {
  const std::wstring widePath(path, path + std::strlen(path));
  HANDLE lock = CreateFileW(widePath.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(lock, INVALID_HANDLE_VALUE);
  std::thread holder;
  if (holdMilliseconds >= 0)
    holder = std::thread([&] {
      Sleep(holdMilliseconds);
      CloseHandle(lock);
    });
  SaveResult result = reader.Save(path);
  if (holder.joinable())
    holder.join();
  else
    CloseHandle(lock);
  return result;
}

// Another program holding cfg\game.cfg open, as a running game, an editor, a virus scanner, an
// indexer or a sync client may do: without sharing it, sharing reads and writes but not its
// deletion, or sharing everything. Whatever it shares, the save waits about a second for it to let
// go, on the rename path and, for a hard-linked file, writing into the file itself; one that still
// holds it then but shares writing gets the text written into the file.
TEST(TextFileSave, AHeldTargetIsWaitedForAndLeftAsItWasWhenItIsNotLetGo) {
  const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const struct {
    const char* name;
    DWORD share;
    int holdMilliseconds;  // -1: held until the save has given up
    bool hardLinked;       // a second name: the save writes into the file itself
    SaveResult result;
    const char* refusal;  // without sharing the file cannot even be read for its header
  } cases[] = {
      {"the holder lets go within the wait", 0, 300, false, kOk, ""},
      {"the holder keeps the file", 0, -1, false, kNotReplaced,
       "could not read it (another program holds it)"},
      // A holder that shares writing lets the text go into the file itself once the wait for
      // the rename is over (Wine answers a rename over a mount point the same way).
      {"the holder shares all but deletion", FILE_SHARE_READ | FILE_SHARE_WRITE, -1, false, kOk, ""},
      {"the holder shares everything and lets go", kShareAll, 800, false, kOk, ""},
      {"the holder shares everything and keeps it", kShareAll, -1, false, kOk, ""},
      {"the holder shares only reads and keeps it", FILE_SHARE_READ, -1, false, kNotReplaced,
       "could not replace it (another program holds it)"},
      {"the holder of a hard-linked file lets go", FILE_SHARE_READ, 800, true, kOk, ""},
      {"the holder of a hard-linked file keeps it", FILE_SHARE_READ, -1, true, kNotWritten,
       "another program holds it"},
  };
  for (const auto& c : cases) {
    std::filesystem::path folder = FreshFolder("locked");
    const std::string old = "a=1\r\n";
    WriteBytes(folder / "game.cfg", old);
    if (c.hardLinked) ASSERT_TRUE(CreateHardLinkW(L"locked\\other.cfg", L"locked\\game.cfg", nullptr));
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("locked\\game.cfg"), kOk);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);

    SaveResult result = SaveWhileHeld(reader, "locked\\game.cfg", c.share, c.holdMilliseconds);

    EXPECT_EQ(result, c.result) << c.name << ": " << reader.m_ErrorText;
    if (c.result != kOk) {
      EXPECT_EQ(std::string(reader.m_ErrorText),
                std::string("Can not save file locked\\game.cfg: ") + c.refusal)
          << c.name;
    }
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.result == kOk ? "a=2\r\n" : old) << c.name;
    if (c.hardLinked) EXPECT_EQ(ReadBytes(folder / "other.cfg"), ReadBytes(folder / "game.cfg")) << c.name;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
  }
}
}  // namespace

namespace {
// Held without sharing, a compressed file cannot be read for its header; the
// save waits for it like for a held target, and never writes plain text.
TEST(TextFileSave, AHeldCompressedFileIsWaitedForAndNeverSavedAsPlainText) {
  // "a=1\r\n" compressed with the run-length id 1 over 4-byte records.
  CCompress compress;
  compress.m_Algorithm = 1;
  const struct {
    const char* name;
    int holdMilliseconds;  // -1: held until the save has given up
    SaveResult result;
  } cases[] = {
      {"the holder lets go within the wait", 300, kOk},
      {"the holder keeps the file", -1, kNotReplaced},
  };
  for (const auto& c : cases) {
    std::filesystem::path folder = FreshFolder("held_compressed");
    unsigned char* packed = nullptr;
    const std::string text = "a=1\r\n";
    int size = compress.Compress(&packed, static_cast<int>(text.size()),
                                 reinterpret_cast<const unsigned char*>(text.data()));
    const std::string old =
        std::string("\xA7\x51\x5A\xA7\x01\x01", 6) + std::string(reinterpret_cast<char*>(packed), size);
    delete[] packed;
    WriteBytes(folder / "game.cfg", old);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("held_compressed\\game.cfg"), kOk);
    ASSERT_EQ(TextOf(reader), text);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
    SaveResult result = SaveWhileHeld(reader, "held_compressed\\game.cfg", 0, c.holdMilliseconds);
    EXPECT_EQ(result, c.result) << c.name << ": " << reader.m_ErrorText;
    const std::string saved = ReadBytes(folder / "game.cfg");
    ASSERT_GE(saved.size(), 6u) << c.name;
    EXPECT_EQ(saved.substr(0, 6), old.substr(0, 6)) << c.name << ": still compressed with id 1";
    ConfigFileReader again;
    ASSERT_EQ(again.Load("held_compressed\\game.cfg"), kOk) << c.name;
    EXPECT_EQ(TextOf(again), c.result == kOk ? "a=2\r\n" : text) << c.name;
    if (c.result != kOk) {
      EXPECT_STREQ(
          reader.m_ErrorText,
          "Can not save file held_compressed\\game.cfg: could not read it (another program holds it)");
    }
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
  }
}

// What Windows and the player mark on the file stays on it after a save.
TEST(TextFileSave, TheSavedFileKeepsItsAttributes) {
  const DWORD marks[] = {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED,
                         FILE_ATTRIBUTE_ARCHIVE};
  for (DWORD mark : marks) {
    std::filesystem::path folder = FreshFolder("marked");
    WriteBytes(folder / "game.cfg", "a=1\r\n");
    ASSERT_TRUE(SetFileAttributesW(L"marked\\game.cfg", mark));
    // Wine keeps only some marks (not "not content indexed"): the save must keep what is there.
    const DWORD marked = GetFileAttributesW(L"marked\\game.cfg") & ~FILE_ATTRIBUTE_NORMAL;
    ASSERT_NE(marked & mark & ~FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, 0u) << std::hex << mark;
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("marked\\game.cfg"), kOk);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
    ASSERT_EQ(reader.Save("marked\\game.cfg"), kOk) << reader.m_ErrorText;
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), "a=2\r\n");
    // Written, the file is marked for the next backup, as Windows marks every changed file.
    EXPECT_EQ(GetFileAttributesW(L"marked\\game.cfg") & ~FILE_ATTRIBUTE_NORMAL,
              marked | FILE_ATTRIBUTE_ARCHIVE)
        << std::hex << mark;
    SetFileAttributesW(L"marked\\game.cfg", FILE_ATTRIBUTE_NORMAL);
  }
}

// A stale temporary file that another program still has open is left to it.
TEST(TextFileSave, AStaleTemporaryFileStillOpenElsewhereStays) {
  std::filesystem::path folder = FreshFolder("stale_open");
  WriteBytes(folder / "game.cfg", "a=1\r\n");
  for (const char* name : {"game.cfg.32-1.tmp", "game.cfg.32-2.tmp"}) {
    WriteBytes(folder / name, "left");
    std::filesystem::last_write_time(folder / name,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  }
  HANDLE open = CreateFileW(L"stale_open\\game.cfg.32-1.tmp", GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("stale_open\\game.cfg"), kOk);
  EXPECT_EQ(reader.Save("stale_open\\game.cfg"), kOk) << reader.m_ErrorText;
  CloseHandle(open);
  EXPECT_TRUE(std::filesystem::exists(folder / "game.cfg.32-1.tmp"));
  EXPECT_FALSE(std::filesystem::exists(folder / "game.cfg.32-2.tmp"));
}
}  // namespace
