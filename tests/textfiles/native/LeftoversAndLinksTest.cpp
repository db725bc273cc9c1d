// What the clean-up of stale temporary files leaves alone (another user's,
// a second name of a file, a link named like one), and links a save cannot
// follow: refused, and the link stays a link.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../TestFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {
const std::string kOld = "a=1\r\n";
const uid_t kNobody = 65534;

void MakeStale(const fs::path& path) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
}

SaveResult EditAndSave(const char* path, std::string* error = nullptr) {
  ConfigFileReader reader;
  if (reader.Load(path) != kOk || reader.SetInt("a", 2) != kOk) return SaveResult{-1};
  SaveResult result = reader.Save(path);
  if (error) *error = reader.m_ErrorText;
  return result;
}

TEST(LeftoverCleanup, OnlyTheUsersOwnPlainFilesOfOneNameAreRemoved) {
  ASSERT_EQ(geteuid(), 0u) << "another user's leftover can only be made by root";
  fs::path folder = FreshFolder("leftovers");
  fs::path outside = FreshFolder("leftovers_outside") / "precious.txt";
  WriteBytes(outside, "not a leftover");
  WriteBytes(folder / "game.cfg", kOld);
  WriteBytes(folder / "game.cfg.7-1.tmp", "mine");
  WriteBytes(folder / "game.cfg.7-2.tmp", "someone else's");
  ASSERT_EQ(chown((folder / "game.cfg.7-2.tmp").c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chmod((folder / "game.cfg.7-2.tmp").c_str(), 0600), 0);
  WriteBytes(folder / "kept.txt", "a second name");
  fs::create_hard_link(folder / "kept.txt", folder / "game.cfg.7-3.tmp");
  fs::create_symlink(outside, folder / "game.cfg.7-4.tmp");
  for (const char* name : {"game.cfg.7-1.tmp", "game.cfg.7-2.tmp", "game.cfg.7-3.tmp"})
    MakeStale(folder / name);
  MakeStale(outside);

  EXPECT_EQ(EditAndSave("leftovers\\game.cfg"), kOk);

  EXPECT_FALSE(fs::exists(folder / "game.cfg.7-1.tmp"));
  EXPECT_EQ(ReadBytes(folder / "game.cfg.7-2.tmp"), "someone else's");
  EXPECT_EQ(ReadBytes(folder / "game.cfg.7-3.tmp"), "a second name");
  EXPECT_TRUE(fs::is_symlink(folder / "game.cfg.7-4.tmp"));
  EXPECT_EQ(ReadBytes(outside), "not a leftover");
}

// Renamed over, a link that leads nowhere would become a plain file.
TEST(LinkedFileSave, ALinkThatDanglesOrLoopsIsRefusedAndStaysALink) {
  fs::path folder = FreshFolder("unreachable");
  fs::create_symlink("missing.cfg", folder / "dangling.cfg");
  fs::create_symlink("loop_b.cfg", folder / "loop_a.cfg");
  fs::create_symlink("loop_a.cfg", folder / "loop_b.cfg");
  for (const char* name : {"dangling.cfg", "loop_a.cfg"}) {
    const std::string path = std::string("unreachable\\") + name;
    ConfigFileReader reader;
    // The text of a file that was there at the load.
    WriteBytes(folder / "loaded.cfg", kOld);
    ASSERT_EQ(reader.Load("unreachable\\loaded.cfg"), kOk);
    EXPECT_EQ(reader.Save(path.c_str()), kNotReplaced) << name;
    EXPECT_EQ(std::string(reader.m_ErrorText),
              "Can not save file " + path + ": it is a link to a file that cannot be reached")
        << name;
    EXPECT_EQ(reader.m_SaveFailure, kSaveUnreachableLink) << name;
    EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
  }
  EXPECT_FALSE(fs::exists(folder / "missing.cfg"));
}

// Loaded through a link, saved when no file is there any more (the link's
// file moved away, or the link gone): refused, as under Wine, where a link
// whose file has gone reads as no file at all; nothing takes the link's place.
TEST(LinkedFileSave, AFileLoadedThroughALinkAndGoneAtTheSaveIsRefused) {
  fs::path folder = FreshFolder("moved_away");
  WriteBytes(folder / "real.cfg", kOld);
  fs::create_symlink("real.cfg", folder / "game.cfg");
  for (bool linkRemoved : {false, true}) {
    if (!fs::is_symlink(folder / "game.cfg")) fs::create_symlink("real.cfg", folder / "game.cfg");
    if (!fs::exists(folder / "real.cfg")) fs::rename(folder / "moved.cfg", folder / "real.cfg");
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("moved_away\\game.cfg"), kOk);
    ASSERT_TRUE(reader.m_LoadedThroughLink);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
    fs::rename(folder / "real.cfg", folder / "moved.cfg");
    if (linkRemoved) fs::remove(folder / "game.cfg");
    EXPECT_EQ(reader.Save("moved_away\\game.cfg"), kNotReplaced) << linkRemoved;
    EXPECT_EQ(reader.m_SaveFailure, kSaveUnreachableLink) << linkRemoved;
    EXPECT_EQ(fs::is_symlink(folder / "game.cfg"), !linkRemoved);
    EXPECT_EQ(fs::exists(fs::symlink_status(folder / "game.cfg")), !linkRemoved);
    EXPECT_EQ(ReadBytes(folder / "moved.cfg"), kOld);
  }
}

TEST(LinkedFileSave, ALinkToAFolderIsRefusedAsAFolder) {
  fs::path folder = FreshFolder("folder_link");
  WriteBytes(folder / "game.cfg", kOld);
  fs::create_directory(folder / "real");
  fs::create_directory_symlink("real", folder / "linked.cfg");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("folder_link\\game.cfg"), kOk);
  EXPECT_EQ(reader.Save("folder_link\\linked.cfg"), kNotReplaced);
  EXPECT_EQ(std::string(reader.m_ErrorText),
            std::string("Can not save file folder_link\\linked.cfg: ") + strerror(EISDIR));
  EXPECT_TRUE(fs::is_symlink(folder / "linked.cfg"));
}
}  // namespace

namespace {
// A link to a file whose name leaves no room for a temporary name within the
// 255 bytes a name may have: the save's files beside it take a shortened
// stem, the save works, the link stays, and the clean-up still finds its own
// stale leftovers of that stem (and leaves a stranger's shortened name alone).
TEST(LongTargetName, GetsAShorterTemporaryNameAndItsLeftoversAreFound) {
  fs::path folder = FreshFolder("long_name");
  const std::string name = std::string(240, 'n') + ".cfg";
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / name, kOld);
  fs::create_symlink("real/" + name, folder / "game.cfg");
  const std::string stem = name.substr(0, 255 - 80 - 1) + "~";
  WriteBytes(folder / "real" / (stem + ".7-1.tmp"), "stale");
  MakeStale(folder / "real" / (stem + ".7-1.tmp"));
  WriteBytes(folder / "real" / (name.substr(0, 100) + "~.7-1.tmp"), "a stranger's");
  MakeStale(folder / "real" / (name.substr(0, 100) + "~.7-1.tmp"));
  std::string error;
  EXPECT_EQ(EditAndSave("long_name\\game.cfg", &error), kOk) << error;
  EXPECT_TRUE(fs::is_symlink(folder / "game.cfg"));
  EXPECT_EQ(ReadBytes(folder / "real" / name), "a=2\r\n");
  EXPECT_FALSE(fs::exists(folder / "real" / (stem + ".7-1.tmp")));
  EXPECT_TRUE(fs::exists(folder / "real" / (name.substr(0, 100) + "~.7-1.tmp")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), fs::directory_iterator()), 2);
}
}  // namespace
