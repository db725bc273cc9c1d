// Files a rename would not keep as they are: a symbolic link (followed, so
// the file it names is saved and the link stays), several hard links and a
// folder that refuses new files (both written in place), and a file of
// another owner (its group kept when the owner cannot be).
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../TestFiles.h"
#include "platform/FaultInjection.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/InPlaceSave.h"

namespace fs = std::filesystem;

namespace {
const std::string kOld = "a=1\r\nb=\"text\"\r\n";
const std::string kNew = "a=2\r\nb=\"text\"\r\n";
const uid_t kNobody = 65534;
const gid_t kNoGroup = 65534;
const gid_t kUsers = 100;

// Loads path, sets a=2 and saves it back: the save's result (-1 when the load or the edit failed).
SaveResult EditAndSave(const std::string& path) {
  ConfigFileReader reader;
  if (reader.Load(path.c_str()) != kOk || reader.SetInt("a", 2) != kOk) return SaveResult{-1};
  return reader.Save(path.c_str());
}

// Runs call as the user nobody (in a child process, when the tests run as
// root) or as the caller, who then is no root either: its exit code.
int AsAnUserWithoutPrivileges(const std::function<int()>& call) {
  if (geteuid() != 0) return call();
  pid_t child = fork();
  if (child == 0) {
    // A member of the group users besides its own, as players are.
    const gid_t groups[] = {kUsers};
    if (setgroups(1, groups) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0) _exit(100);
    _exit(call());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

struct stat StatOf(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info;
}

TEST(LinkedFileSave, ASymbolicLinkStaysAndTheFileItNamesIsSaved) {
  fs::path folder = FreshFolder("symlinked");
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "game.cfg", kOld);
  fs::create_symlink("real/game.cfg", folder / "game.cfg");
  fs::create_directory_symlink("real", folder / "linked_folder");
  for (const char* path : {"symlinked\\game.cfg", "symlinked\\linked_folder\\game.cfg"}) {
    WriteBytes(folder / "real" / "game.cfg", kOld);
    EXPECT_EQ(EditAndSave(path), kOk) << path;
    EXPECT_TRUE(fs::is_symlink(folder / "game.cfg")) << path;
    EXPECT_TRUE(fs::is_symlink(folder / "linked_folder")) << path;
    EXPECT_EQ(ReadBytes(folder / "real" / "game.cfg"), kNew) << path;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << path;
    EXPECT_EQ(TemporaryFilesIn(folder / "real"), NoFiles()) << path;
  }
}

TEST(LinkedFileSave, AFileWithSeveralHardLinksIsWrittenInPlace) {
  fs::path folder = FreshFolder("hardlinked");
  // Longer than the new text, so the file must also be cut.
  WriteBytes(folder / "game.cfg", kOld + "; a comment the edit does not keep\r\n");
  fs::create_hard_link(folder / "game.cfg", folder / "other.cfg");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("hardlinked\\game.cfg"), kOk);
  ASSERT_EQ(reader.ReplaceInLine(2, 0, reader.m_LineLength[2], ";"), kOk);
  ASSERT_EQ(reader.SetInt("a", 2), kOk);
  ASSERT_EQ(reader.Save("hardlinked\\game.cfg"), kOk) << reader.m_ErrorText;
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kNew + ";\r\n");
  EXPECT_EQ(ReadBytes(folder / "other.cfg"), kNew + ";\r\n");
  EXPECT_EQ(fs::hard_link_count(folder / "game.cfg"), 2u);
  EXPECT_NE(
      LogText().find(
          "ConfigFileReader: Saved file hardlinked\\game.cfg in place (it has more than one hard link)"),
      std::string::npos);
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
}

// The folder may not take the temporary file, but the file itself may be
// written: the text goes into it.
TEST(LinkedFileSave, AFolderThatRefusesNewFilesGetsTheTextInPlace) {
  fs::path folder = FreshFolder("guarded");
  WriteBytes(folder / "game.cfg", kOld);
  if (geteuid() == 0) {
    // root's folder (0755) refuses nobody's new files; the file is nobody's.
    ASSERT_EQ(chown((folder / "game.cfg").c_str(), kNobody, kNoGroup), 0);
  } else {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  int result = AsAnUserWithoutPrivileges([] { return EditAndSave("guarded\\game.cfg").code(); });
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kNew);
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
}

// A sticky folder (as /tmp) holding another user's file that anyone may
// write: the rename over it is refused, the file itself is written; the copy
// of the old text cannot be that user's, so it stays in memory.
TEST(LinkedFileSave, AnotherUsersWritableFileInAStickyFolderIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_FAIL() << "needs root to make another user's file";
  fs::path folder = FreshFolder("sticky");
  WriteBytes(folder / "game.cfg", kOld);
  ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
  ASSERT_EQ(chmod((folder / "game.cfg").c_str(), 0666), 0);
  int result = AsAnUserWithoutPrivileges([] {
    ConfigFileReader reader;
    if (reader.Load("sticky\\game.cfg") != kOk || reader.SetInt("a", 2) != kOk) return 1;
    if (reader.Save("sticky\\game.cfg") != kOk) return 2;
    // Where even the old text cannot go back (the disk full after the room
    // behind the end), no copy of another owner stays.
    const std::string longer = kNew + "c=" + std::string(100, 'n') + "\r\n";
    SimulateDiskFull(static_cast<long long>(longer.size() - kNew.size() + 2));
    InPlaceOutcome outcome =
        WriteIntoFileKeepingOld("sticky\\game.cfg", longer.data(), static_cast<int>(longer.size()));
    ClearFileFaults();
    return outcome.restoreFailed && outcome.keptCopy.empty() ? 0 : 3;
  });
  chmod(folder.c_str(), 0755);
  EXPECT_EQ(result, 0) << "2: the save failed, 3: a copy of nobody's was kept";
  EXPECT_NE(ReadBytes(folder / "game.cfg"), kOld);
  // Still root's: written into, not replaced by a file of nobody's.
  EXPECT_EQ(StatOf(folder / "game.cfg").st_uid, 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A file the user may write but not read cannot be checked for compression:
// the save is refused at once with the reason, never taken for a holder.
TEST(LinkedFileSave, AFileThatCannotBeReadIsRefusedWithItsReason) {
  fs::path folder = FreshFolder("unreadable");
  WriteBytes(folder / "game.cfg", kOld);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("unreadable\\game.cfg"), kOk);
  ASSERT_EQ(reader.SetInt("a", 2), kOk);
  ASSERT_EQ(chmod((folder / "game.cfg").c_str(), 0200), 0);
  if (geteuid() == 0) ASSERT_EQ(chown((folder / "game.cfg").c_str(), kNobody, kNoGroup), 0);
  const std::string expected =
      std::string("Can not save file unreadable\\game.cfg: could not read it (") + strerror(EACCES) + ")";
  int result = AsAnUserWithoutPrivileges([&] {
    SaveResult saved = reader.Save("unreadable\\game.cfg");
    return saved == kNotReplaced && expected == reader.m_ErrorText ? 0 : 1;
  });
  chmod((folder / "game.cfg").c_str(), 0644);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kOld);
}

// Only root may give a file away; anyone else keeps the old file's group when
// the new file cannot keep its owner.
TEST(LinkedFileSave, TheOwnerIsKeptWhereAllowedElseTheGroup) {
  fs::path folder = FreshFolder("owned");
  fs::permissions(folder, fs::perms::all);
  WriteBytes(folder / "game.cfg", kOld);
  ASSERT_EQ(chmod((folder / "game.cfg").c_str(), 0666), 0);
  const bool root = geteuid() == 0;
  // As root: a file of nobody's keeps its owner. As nobody: root's file of
  // the group users keeps that group, not nobody's own.
  if (root) {
    ASSERT_EQ(chown((folder / "game.cfg").c_str(), kNobody, kNoGroup), 0);
  }
  EXPECT_EQ(EditAndSave("owned\\game.cfg"), kOk);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kNew);
  if (root) {
    EXPECT_EQ(StatOf(folder / "game.cfg").st_uid, kNobody);
    EXPECT_EQ(StatOf(folder / "game.cfg").st_gid, kNoGroup);
    WriteBytes(folder / "game.cfg", kOld);
    ASSERT_EQ(chown((folder / "game.cfg").c_str(), 0, kUsers), 0);
    EXPECT_EQ(AsAnUserWithoutPrivileges([] { return EditAndSave("owned\\game.cfg").code(); }), 0);
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), kNew);
    EXPECT_EQ(StatOf(folder / "game.cfg").st_uid, kNobody);
    EXPECT_EQ(StatOf(folder / "game.cfg").st_gid, kUsers);
  }
}
}  // namespace
