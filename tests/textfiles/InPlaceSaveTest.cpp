// A save into the file itself, failing at each of its steps: every failure
// leaves the old text whole, and where even writing it back fails, the kept
// copy beside the file holds it and the outcome names it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "platform/FaultInjection.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/InPlaceSave.h"
#include "textfiles/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {
const std::string kOld = "a=1\r\nb=\"the player's own text\"\r\n; a comment\r\n";
// Differs from the first byte on, longer and shorter than the old text.
const std::string kLonger = "a=22\r\nb=\"the player's own text\"\r\n; a comment\r\nc=3\r\nd=4\r\n";
const std::string kShorter = "a=2\r\n";

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

class InPlaceSave : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshFolder("in_place");
    WriteBytes(folder / "game.cfg", kOld);
  }
  void TearDown() override { ClearFileFaults(); }
  InPlaceOutcome Write(const std::string& text) {
    return WriteIntoFileKeepingOld("in_place\\game.cfg", text.data(), static_cast<int>(text.size()));
  }
  fs::path folder;
};

TEST_F(InPlaceSave, TheNewTextReplacesTheOldAndNoCopyStays) {
  for (const std::string& text : {kLonger, kShorter, std::string()}) {
    WriteBytes(folder / "game.cfg", kOld);
    InPlaceOutcome outcome = Write(text);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_NE(outcome.fileTime, -1);
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), text);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"game.cfg"});
  }
}

// Each fault strikes one step; the old text is whole afterwards and nothing
// is left beside it, also when the new text had been half written.
TEST_F(InPlaceSave, AFailureAtAnyStepLeavesTheOldTextWhole) {
  const long long copy = static_cast<long long>(kOld.size());
  const long long room = static_cast<long long>(kLonger.size() - kOld.size());
  struct Case {
    const char* name;
    std::string text;
    std::function<void()> arm;
    int error;
  };
  const std::vector<Case> cases = {
      {"no memory for the old text", kLonger, [] { FailNextAllocations(1); }, ENOMEM},
      {"disk full before the copy", kLonger, [] { SimulateDiskFull(0); }, ENOSPC},
      {"the copy's flush fails", kLonger, [] { FailNextDiskFlushes(1); }, EIO},
      {"disk full in the room behind the end", kLonger, [=] { SimulateDiskFull(copy + room / 2); }, ENOSPC},
      {"the one flush of the new text fails", kLonger, [] { FailNextDiskFlushes(1, 1); }, EIO},
      {"no kept copy can be made", kLonger, [] { FailNextCreates(1, EIO); }, EIO},
      {"the cut of a shorter text fails", kShorter, [] { FailNextSetLengths(1); }, EIO},
      {"a seek fails", kLonger, [] { FailNextSeeks(1); }, EIO},
  };
  for (const Case& c : cases) {
    WriteBytes(folder / "game.cfg", kOld);
    c.arm();
    InPlaceOutcome outcome = Write(c.text);
    ClearFileFaults();
    EXPECT_EQ(outcome.error, c.error) << c.name;
    EXPECT_FALSE(outcome.restoreFailed) << c.name;
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), kOld) << c.name;
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"game.cfg"}) << c.name;
  }
}

// A copy that cannot be made refuses the save with its reason, nothing
// written; only a folder that refuses new files leaves the old text in
// memory alone, and the save goes on.
TEST_F(InPlaceSave, AKeptCopyOrNothing) {
  const struct {
    int error;
    bool saved;
  } cases[] = {{EIO, false},    {ENOSPC, false}, {ENAMETOOLONG, false},
               {EEXIST, false}, {EACCES, true},  {EPERM, true}};
  for (const auto& c : cases) {
    WriteBytes(folder / "game.cfg", kOld);
    FailNextCreates(c.error == EEXIST ? 1000 : 1, c.error);
    InPlaceOutcome outcome = Write(kLonger);
    ClearFileFaults();
    EXPECT_EQ(outcome.error, c.saved ? 0 : c.error) << c.error;
    EXPECT_EQ(outcome.copyRefused, !c.saved) << c.error;
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), c.saved ? kLonger : kOld) << c.error;
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"game.cfg"}) << c.error;
  }
}

// The copy is flushed, then the new text written, cut and flushed once: a
// third flush armed is never reached.
TEST_F(InPlaceSave, TheNewTextIsFlushedOnceAfterTheCopy) {
  for (const std::string& text : {kLonger, kShorter}) {
    WriteBytes(folder / "game.cfg", kOld);
    FailNextDiskFlushes(1, 2);
    EXPECT_EQ(Write(text).error, 0);
    EXPECT_EQ(PendingDiskFlushFaults(), 1);
    ClearFileFaults();
  }
}

TEST(SaveJournalChecksum, IsCrc32) {
  EXPECT_EQ(TextChecksum("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(TextChecksum("", 0), 0u);
}

// The disk stays full, so the old text cannot go back either: the flushed
// copy beside the file keeps it, and the outcome names the copy.
TEST_F(InPlaceSave, WhenTheOldTextCannotGoBackTheCopyStaysAndIsNamed) {
  SimulateDiskFull(static_cast<long long>(kOld.size() + (kLonger.size() - kOld.size()) + 2));
  InPlaceOutcome outcome = Write(kLonger);
  ClearFileFaults();
  EXPECT_EQ(outcome.error, ENOSPC);
  EXPECT_TRUE(outcome.restoreFailed);
  ASSERT_FALSE(outcome.keptCopy.empty());
  std::vector<std::string> names = NamesIn(folder);
  ASSERT_EQ(names.size(), 2u);
  const std::string kept = names[0] == "game.cfg" ? names[1] : names[0];
  EXPECT_EQ(kept.substr(kept.size() - 4), ".old");
  // The name records both texts' lengths and checksums.
  char journal[64];
  snprintf(journal, sizeof journal, ".%zu-%08x-%zu-%08x.old", kOld.size(),
           TextChecksum(kOld.data(), kOld.size()), kLonger.size(),
           TextChecksum(kLonger.data(), kLonger.size()));
  EXPECT_EQ(kept.substr(kept.size() - strlen(journal)), journal);
  EXPECT_NE(outcome.keptCopy.find(kept), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / kept), kOld);
}

// Through the reader: a hard-linked file is saved in place, and the save says
// that the old text is in the kept copy, so the player can be told.
TEST_F(InPlaceSave, ASaveWhoseOldTextCannotGoBackSaysTheCopyIsKept) {
  fs::create_hard_link(folder / "game.cfg", folder / "other.cfg");
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("in_place\\game.cfg"), kOk);
  ASSERT_EQ(reader.InsertLine(0, "c=3"), kOk);
  const long long room = static_cast<long long>(reader.m_TextSize) - static_cast<long long>(kOld.size());
  SimulateDiskFull(static_cast<long long>(kOld.size()) + room + 2);
  EXPECT_EQ(reader.Save("in_place\\game.cfg"), kNotWritten);
  ClearFileFaults();
  EXPECT_EQ(reader.m_SaveFailure, kSaveOldTextKept);
  std::string kept;
  for (const std::string& name : NamesIn(folder))
    if (name.size() > 4 && name.substr(name.size() - 4) == ".old") kept = name;
  ASSERT_FALSE(kept.empty());
  EXPECT_NE(std::string(reader.m_ErrorText).find(kept), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / kept), kOld);
}
}  // namespace
