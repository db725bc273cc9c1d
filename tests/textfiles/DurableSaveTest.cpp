// How a save reaches the disk: a temporary file of its own, flushed before it
// replaces the target, stale ones of earlier saves cleared away, a wait for a
// program that holds the target, a text the reader could not load again
// refused, and one log line for every failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TemporaryFiles.h"
#include "textfiles/ConfigFileReader.h"

namespace fs = std::filesystem;

namespace {
// old.cfg in a folder of the test's own, loaded and edited (a=1 becomes a=2).
class DurableSave : public ::testing::Test {
 protected:
  void Prepare(const std::string& name) {
    folderName = name;
    folder = FreshFolder(name);
    WriteBytes(folder / "old.cfg", kOld);
    ASSERT_EQ(reader.Load(Path().c_str()), kOk);
    ASSERT_EQ(reader.SetInt("a", 2), kOk);
  }
  void TearDown() override { ClearFileFaults(); }

  std::string Path() const { return folderName + "\\old.cfg"; }
  std::string Saved() const { return ReadBytes(folder / "old.cfg"); }

  const std::string kOld = "a=1\r\nb=\"text\"\r\n";
  const std::string kNew = "a=2\r\nb=\"text\"\r\n";
  std::string folderName;
  fs::path folder;
  ConfigFileReader reader;
};

// Names a save might take, and a plain one: none is touched, and a save whose
// process id comes back run after run still finds a name of its own.
TEST_F(DurableSave, FilesOfTemporaryNamesAreLeftAlone) {
  Prepare("durable_names");
  const std::string stem = "old.cfg." + std::to_string(SystemProcessId()) + "-";
  WriteBytes(folder / "old.cfg.tmp", "mine");
  NoFiles left = {"old.cfg.tmp"};
  for (int n = 1; n <= 100; ++n) {
    WriteBytes(folder / (stem + std::to_string(n) + ".tmp"), "also mine");
    left.push_back(stem + std::to_string(n) + ".tmp");
  }
  fs::create_directory(folder / (stem + "101.tmp"));
  left.push_back(stem + "101.tmp");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(reader.Save(Path().c_str()), kOk) << reader.m_ErrorText;
  EXPECT_EQ(Saved(), kNew);
  EXPECT_EQ(ReadBytes(folder / "old.cfg.tmp"), "mine");
  EXPECT_EQ(ReadBytes(folder / (stem + "1.tmp")), "also mine");
  EXPECT_TRUE(fs::is_directory(folder / (stem + "101.tmp")));
  EXPECT_EQ(TemporaryFilesIn(folder), left);
}

TEST_F(DurableSave, ATemporaryFileThatCannotBeMadeFailsTheSave) {
  // No folder for it to go in.
  Prepare("durable_no_room");
  EXPECT_EQ(reader.Save("durable_no_room\\missing\\old.cfg"), kNotWritten);
  EXPECT_NE(std::string(reader.m_ErrorText).find(ErrorText(ENOENT)), std::string::npos) << reader.m_ErrorText;
  EXPECT_EQ(Saved(), kOld);
}

// Saves cut short leave their temporary files; those older than ten minutes
// go before the next save, fresh ones (a save of another program now) and
// files of other names stay.
TEST_F(DurableSave, StaleTemporaryFilesOfTheSavesOwnPatternAreRemoved) {
  Prepare("durable_stale");
  const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const struct {
    const char* name;
    bool old;
    bool removed;
  } files[] = {
      {"old.cfg.32-1.tmp", true, true},    {"old.cfg.4711-123456789.tmp", true, true},
      {"old.cfg.32-2.tmp", false, false},  {"old.cfg.tmp", true, false},
      {"old.cfg.x-1.tmp", true, false},    {"old.cfg.32-1.tmp.bak", true, false},
      {"other.cfg.32-1.tmp", true, false}, {"old.cfg.32-.tmp", true, false},
      {"new.cfg.32-1.tmp", true, false},   {"old.cfg.32-1.old", true, false},
  };
  for (const auto& f : files) {
    WriteBytes(folder / f.name, "left");
    if (f.old) fs::last_write_time(folder / f.name, twoHoursAgo);
  }
  EXPECT_EQ(reader.Save(Path().c_str()), kOk) << reader.m_ErrorText;
  EXPECT_EQ(Saved(), kNew);
  for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.removed) << f.name;
}

// EBUSY is what the file layer answers while another program holds the target.
TEST_F(DurableSave, AHeldTargetIsWaitedForAboutASecond) {
  const struct {
    const char* name;
    int failures;
    int error;
    SaveResult result;
  } cases[] = {
      {"the holder lets go within the wait", 5, EBUSY, kOk},
      {"the holder keeps the file", 1000, EBUSY, kNotReplaced},
      {"any other failure is not waited for", 1, EIO, kNotReplaced},
  };
  for (const auto& c : cases) {
    Prepare("durable_held");
    FailNextMoves(c.failures, c.error);
    // A holder without sharing keeps the file from a write into it, too.
    FailNextOpensForUpdate(c.failures, c.error);
    EXPECT_EQ(reader.Save(Path().c_str()), c.result) << c.name;
    EXPECT_EQ(Saved(), c.result == kOk ? kNew : kOld) << c.name;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
    ClearFileFaults();
  }
  EXPECT_NE(std::string(reader.m_ErrorText).find("could not replace it"), std::string::npos)
      << reader.m_ErrorText;
}

// A replace refused for good while the file itself may be written (a file
// that is a mount point, another user's file in a sticky folder, an access
// list that allows writing but not replacing) is saved into the file itself,
// never reported as held; so is one that stays "held" while nothing holds it
// against a write.
TEST_F(DurableSave, AReplaceRefusedForGoodIsWrittenInPlace) {
  // EBUSY for longer than the wait: Wine's answer for a mount point.
  for (int error : {EACCES, EPERM, EXDEV, EBUSY}) {
    Prepare("durable_refused");
    FailNextMoves(1000, error);
    EXPECT_EQ(reader.Save(Path().c_str()), kOk) << error << ": " << reader.m_ErrorText;
    ClearFileFaults();
    EXPECT_EQ(Saved(), kNew) << error;
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << error;
    // Nor a kept copy: it goes once the text is on the disk.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << error;
  }
}

// The new file is on the disk before it takes the old one's place: when the
// flush fails, the old file is still there.
TEST_F(DurableSave, AFailedFlushToTheDiskKeepsTheOldFile) {
  Prepare("durable_flush");
  FailNextDiskFlushes(1);
  EXPECT_EQ(reader.Save(Path().c_str()), kNotWritten);
  EXPECT_EQ(Saved(), kOld);
  EXPECT_EQ(TemporaryFilesIn(folder), NoFiles());
  ClearFileFaults();
  EXPECT_EQ(reader.Save(Path().c_str()), kOk);
  EXPECT_EQ(Saved(), kNew);
}

TEST_F(DurableSave, EveryFailedSaveWritesOneWarningWithTheFileAndTheReason) {
  Prepare("durable_log");
  const std::string line = "Warning:ConfigFileReader: Can not save file durable_log\\old.cfg: ";
  const std::string diskFull = line + ErrorText(ENOSPC);
  const std::string held = line + "could not replace it (another program holds it)";
  LogWatch log;
  SimulateDiskFull(0);
  ASSERT_NE(reader.Save(Path().c_str()), kOk);
  EXPECT_EQ(log.NewEntries(), (std::vector<std::string>{diskFull}));
  ClearFileFaults();
  FailNextMoves(1000, EBUSY);
  FailNextOpensForUpdate(1000, EBUSY);
  ASSERT_NE(reader.Save(Path().c_str()), kOk);
  EXPECT_EQ(log.NewEntries(), (std::vector<std::string>{diskFull, held}));
  ClearFileFaults();
  ASSERT_EQ(reader.Save(Path().c_str()), kOk);
  EXPECT_EQ(log.NewEntries(), (std::vector<std::string>{diskFull, held})) << "a save that works logs nothing";
}

// The reader refuses to load a line over 65535 bytes that a line break
// follows, and more than 8388480 lines; a save of such a text would lock the
// program and the game out of their settings.
TEST_F(DurableSave, ATextTheReaderCouldNotLoadAgainIsNotSaved) {
  // The line b="..." is 4 bytes longer than its value.
  const struct {
    const char* name;
    std::string value;
    SaveResult result;
  } cases[] = {
      {"a line of 65535 bytes before a break", std::string(65535 - 4, 'x'), kOk},
      {"a line of 65536 bytes before a break", std::string(65536 - 4, 'x'), kNotWritten},
  };
  for (const auto& c : cases) {
    Prepare("durable_long");
    ASSERT_EQ(reader.SetString("b", c.value.c_str()), kOk) << c.name;
    EXPECT_EQ(reader.Save(Path().c_str()), c.result) << c.name;
    if (c.result == kOk) {
      ConfigFileReader again;
      EXPECT_EQ(again.Load(Path().c_str()), kOk) << c.name;
    } else {
      EXPECT_TRUE(Saved() == kOld) << c.name;  // no 64 KiB diff on failure
      EXPECT_NE(std::string(reader.m_ErrorText).find("longer than 65535 bytes"), std::string::npos);
    }
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
  }
}

TEST_F(DurableSave, AppendedKeysPastTheLineLimitAreNotSaved) {
  // 8388479 lines: every appended key adds one.
  folder = FreshFolder("durable_lines");
  const std::string lines(8388478, '\n');
  WriteBytes(folder / "game.cfg", lines);
  ASSERT_EQ(reader.Load("durable_lines\\game.cfg"), kOk);
  ASSERT_EQ(reader.SetInt("first", 1), kOk);
  EXPECT_EQ(reader.Save("durable_lines\\game.cfg"), kOk) << "8388480 lines load";
  const std::string atLimit = ReadBytes(folder / "game.cfg");
  ASSERT_EQ(reader.SetInt("second", 2), kOk);
  EXPECT_EQ(reader.Save("durable_lines\\game.cfg"), kNotWritten);
  EXPECT_TRUE(ReadBytes(folder / "game.cfg") == atLimit);  // no 8 MiB diff on failure
  EXPECT_NE(std::string(reader.m_ErrorText).find("more than 8388480 lines"), std::string::npos);
}
}  // namespace

namespace {
// A value that breaks a block rule where it lands: appended after an entry it
// is inside that entry; set before the first entry it is outside every block.
TEST(BlockRulesOnSave, ATextItsOwnLoadWouldRefuseIsNotSavedAndTheValueIsNamed) {
  const std::string withLangdir = "langdir=\"english\"\r\n#entry\r\nitems {\r\n}\r\n";
  const std::string withoutLangdir = "a=1\r\n#entry\r\nitems {\r\n}\r\n";
  const struct {
    const char* name;
    std::string file;
    std::function<bool(ConfigFileReader&)> edit;  // true when the edit was made
    std::string refusal;                          // empty: saved, and it loads again
  } cases[] = {
      {"a brace in a value appended inside an entry", withoutLangdir,
       [](ConfigFileReader& r) { return r.SetString("langdir", "mods{1}") == kOk; },
       "Invalid block start/end in file 'blocks\\game.cfg' at line 5 (the value \"mods{1}\" of langdir)"},
      {"a closing brace appended inside an entry", withoutLangdir,
       [](ConfigFileReader& r) { return r.SetString("langdir", "}") == kOk; },
       "Invalid '}' in file 'blocks\\game.cfg' at line 5 (the value \"}\" of langdir)"},
      {"the same value before the first entry", withLangdir,
       [](ConfigFileReader& r) { return r.SetString("langdir", "mods{1}") == kOk; }, ""},
      {"a block left open at the end", withoutLangdir,
       [](ConfigFileReader& r) { return r.InsertLine(-1, "more {") == kOk; },
       "Unfinished block in file 'blocks\\game.cfg'"},
      {"a closed block appended", withoutLangdir,
       [](ConfigFileReader& r) { return r.InsertLine(-1, "more {") == kOk && r.InsertLine(-1, "}") == kOk; },
       ""},
  };
  std::filesystem::path folder = FreshFolder("blocks");
  for (const auto& c : cases) {
    WriteBytes(folder / "game.cfg", c.file);
    ConfigFileReader reader;
    ASSERT_EQ(reader.Load("blocks\\game.cfg"), kOk) << c.name;
    ASSERT_TRUE(c.edit(reader)) << c.name;
    LogWatch log;
    SaveResult result = reader.Save("blocks\\game.cfg");
    if (c.refusal.empty()) {
      EXPECT_EQ(result, kOk) << c.name << ": " << reader.m_ErrorText;
      ConfigFileReader again;
      EXPECT_EQ(again.Load("blocks\\game.cfg"), kOk) << c.name;
      EXPECT_EQ(ReadBytes(folder / "game.cfg"), TextOf(reader)) << c.name;
    } else {
      const std::string reason = "Can not save file blocks\\game.cfg: " + c.refusal;
      EXPECT_EQ(result, kNotWritten) << c.name;
      EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.file) << c.name;
      EXPECT_EQ(std::string(reader.m_ErrorText), reason) << c.name;
      EXPECT_EQ(log.NewEntries(), std::vector<std::string>{"Warning:ConfigFileReader: " + reason}) << c.name;
    }
    EXPECT_EQ(TemporaryFilesIn(folder), NoFiles()) << c.name;
  }
}
}  // namespace
