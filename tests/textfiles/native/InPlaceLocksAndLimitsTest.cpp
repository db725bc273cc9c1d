// A save into the file itself among other processes: a lock keeps a second
// save (and the undoing of a save cut short) out while one writes, a
// file-size limit is a refusal with its reason instead of a killed process,
// and the kept copy has the file's owner and mode.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../TestFiles.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/InPlaceSave.h"
#include "textfiles/InterruptedSave.h"
#include "textfiles/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {
const std::string kOld = "a=1\r\nb=\"text\"\r\n";

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// The exit code of call run in a child process; 100 + the signal that ended it.
template <class Call>
int InChild(Call call) {
  pid_t child = fork();
  if (child == 0) _exit(call());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// The file opened and locked as a save into it holds it.
struct SaveHolding {
  explicit SaveHolding(const char* path) : stream(OpenExistingForUpdate(path)) {
    locked = stream && LockForWriting(stream) == 0;
  }
  ~SaveHolding() {
    if (stream) CloseFile(stream);
  }
  FILE* stream;
  bool locked = false;
};

TEST(InPlaceLock, ASecondSaveWaitsForTheFirstAndTheUndoingLeavesItsCopy) {
  fs::path folder = FreshFolder("locked");
  WriteBytes(folder / "game.cfg", kOld);
  WriteBytes(folder / "game.cfg.7-7.1-00000000-2-00000000.old", kOld);
  SaveHolding holder("locked\\game.cfg");
  ASSERT_TRUE(holder.locked);
  // A second open of the file, in this process or another, is kept out.
  const std::string text = "a=2\r\n";
  EXPECT_EQ(WriteIntoFileKeepingOld("locked\\game.cfg", text.data(), static_cast<int>(text.size())).error,
            EBUSY);
  InterruptedSaveOutcome resolved = ResolveInterruptedSaves("locked\\game.cfg");
  EXPECT_TRUE(resolved.keptMixes.empty());
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kOld);
  EXPECT_EQ(NamesIn(folder).size(), 2u);
}

// Two processes save one hard-linked file under its two names again and
// again; whenever one looks at it between saves (holding the lock), it holds
// one whole version.
// Sets version 0 or 1 of the keys: eight pads of 16000 or 7000 bytes, so a
// mix of both, or one cut short, matches neither.
bool SetVersion(ConfigFileReader& reader, int version) {
  const std::string pad(version == 0 ? 16000 : 7000, version == 0 ? 'x' : 'y');
  for (int i = 0; i < 8; ++i)
    if (reader.SetString(("pad" + std::to_string(i)).c_str(), pad.c_str()) != kOk) return false;
  return true;
}

TEST(InPlaceLock, ConcurrentSavesOfOneHardLinkedFileEachLeaveAWholeText) {
  fs::path folder = FreshFolder("concurrent");
  WriteBytes(folder / "game.cfg", kOld);
  fs::create_hard_link(folder / "game.cfg", folder / "other.cfg");
  std::string versions[2];
  for (int version : {0, 1}) {
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("concurrent\\game.cfg"), kOk);
    ASSERT_TRUE(SetVersion(reader, version));
    versions[version] = TextOf(reader);
  }
  const int kRounds = 40;
  auto saver = [&](int which) {
    const std::string path = which == 0 ? "concurrent\\game.cfg" : "concurrent\\other.cfg";
    ConfigFileReader reader;
    if (reader.Load(path.c_str()) != kOk || !SetVersion(reader, which)) return 1;
    for (int round = 0; round < kRounds; ++round) {
      SaveResult saved = reader.Save(path.c_str());
      if (saved != kOk && reader.m_SaveFailure != kSaveHeld) {
        fprintf(stderr, "%s\n", reader.m_ErrorText);
        return 3;
      }
      SaveHolding look(path.c_str());
      if (!look.locked) continue;
      std::string now = ReadBytes(folder / "game.cfg");
      if (now != versions[0] && now != versions[1] && now != kOld) return 4;
    }
    return 0;
  };
  pid_t first = fork();
  if (first == 0) _exit(saver(0));
  int second = saver(1);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_EQ(second, 0) << "3: a save failed, 4: a mixed text was seen";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: a save failed, 4: a mixed text was seen";
  std::string last = ReadBytes(folder / "game.cfg");
  EXPECT_TRUE(last == versions[0] || last == versions[1]);
  EXPECT_EQ(fs::hard_link_count(folder / "game.cfg"), 2u);
  EXPECT_EQ(NamesIn(folder).size(), 2u);
}

// ulimit -f below the new text's size: the save fails with EFBIG and its own
// reason for the player, the process lives on, the old file stays whole.
TEST(FileSizeLimit, ASaveOverTheLimitIsRefusedAndTheOldFileStaysWhole) {
  for (bool hardLinked : {false, true}) {
    fs::path folder = FreshFolder("size_limit");
    const std::string old = "a=1\r\nb=\"" + std::string(2000, 'o') + "\"\r\n";
    WriteBytes(folder / "game.cfg", old);
    if (hardLinked) fs::create_hard_link(folder / "game.cfg", folder / "other.cfg");
    int code = InChild([&] {
      ConfigFileReader reader;
      if (reader.Load("size_limit\\game.cfg") != kOk) return 1;
      if (reader.SetString("c", std::string(6000, 'n').c_str()) != kOk) return 1;
      struct rlimit limit;
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 4096;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      if (reader.Save("size_limit\\game.cfg") != kNotWritten) return 3;
      if (reader.m_SaveFailure != kSaveTooBig) return 4;
      if (std::strstr(reader.m_ErrorText, std::strerror(EFBIG)) == nullptr) return 5;
      return 0;
    });
    EXPECT_EQ(code, 0) << hardLinked << ": 3 saved, 4 another failure, 5 no EFBIG named, 125 killed";
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), old) << hardLinked;
    EXPECT_EQ(NamesIn(folder).size(), hardLinked ? 2u : 1u) << hardLinked;
  }
}

// The copy that stays when the old text cannot go back has the file's owner
// and mode: a private file's copy is no more readable than the file.
TEST(KeptCopy, HasTheFilesOwnerAndMode) {
  fs::path folder = FreshFolder("kept_rights");
  WriteBytes(folder / "game.cfg", kOld);
  ASSERT_EQ(chmod((folder / "game.cfg").c_str(), 0600), 0);
  const bool root = geteuid() == 0;
  if (root) ASSERT_EQ(chown((folder / "game.cfg").c_str(), 65534, 65534), 0);
  const std::string text = kOld + "c=" + std::string(100, 'n') + "\r\n";
  SimulateDiskFull(static_cast<long long>(kOld.size() + (text.size() - kOld.size()) + 2));
  InPlaceOutcome outcome =
      WriteIntoFileKeepingOld("kept_rights\\game.cfg", text.data(), static_cast<int>(text.size()));
  ClearFileFaults();
  ASSERT_TRUE(outcome.restoreFailed);
  ASSERT_FALSE(outcome.keptCopy.empty());
  struct stat copy {};
  std::string native = outcome.keptCopy;
  native[native.find('\\')] = '/';
  ASSERT_EQ(stat(native.c_str(), &copy), 0);
  EXPECT_EQ(copy.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(copy.st_uid, 65534u);
    EXPECT_EQ(copy.st_gid, 65534u);
  }
}
}  // namespace
