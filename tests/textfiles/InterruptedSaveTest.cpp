// A save into the file itself that was cut short leaves its kept copy, whose
// name records both texts: the next load tells a whole outcome from a mix,
// removes the copy or puts the old text back and keeps the mix beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "platform/FileSystem.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/InterruptedSave.h"
#include "textfiles/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {
const std::string kOld = "a=1\r\nb=\"the player's own text\"\r\n";
const std::string kNew = "a=22\r\nb=\"the player's own text\"\r\nc=3\r\n";
// The new start written over the old text, the old tail still behind it.
const std::string kMix = kNew.substr(0, 20) + kOld.substr(20);

std::string JournalName(const std::string& oldText, const std::string& newText) {
  char name[128];
  snprintf(name, sizeof name, "game.cfg.7-1234.%zu-%08x-%zu-%08x.old", oldText.size(),
           TextChecksum(oldText.data(), static_cast<long>(oldText.size())), newText.size(),
           TextChecksum(newText.data(), static_cast<long>(newText.size())));
  return name;
}

std::vector<std::string> NamesEndingIn(const fs::path& folder, const std::string& end) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
      names.push_back(name);
  }
  return names;
}

class InterruptedSave : public ::testing::Test {
 protected:
  // game.cfg holding fileText, and the copy a save from kOld to kNew left,
  // holding copyText.
  void Leave(const std::string& fileText, const std::string& copyText) {
    folder = FreshFolder("interrupted");
    WriteBytes(folder / "game.cfg", fileText);
    WriteBytes(folder / JournalName(kOld, kNew), copyText);
  }
  fs::path folder;
};

TEST_F(InterruptedSave, AWholeOutcomeStaysAndTheCopyGoes) {
  for (const std::string& text : {kOld, kNew}) {
    Leave(text, kOld.substr(0, 5));  // the copy may be cut short itself
    InterruptedSaveOutcome outcome = ResolveInterruptedSaves("interrupted\\game.cfg");
    EXPECT_TRUE(outcome.keptMixes.empty());
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), text);
    EXPECT_TRUE(NamesEndingIn(folder, ".old").empty());
    EXPECT_TRUE(NamesEndingIn(folder, ".mixed").empty());
  }
}

// Mixed, cut too long, cut too short: the old text goes back, the mix is kept.
TEST_F(InterruptedSave, AMixGetsTheOldTextBackAndIsKeptBesideIt) {
  for (const std::string& text : {kMix, kNew + "a=1", kNew.substr(0, kNew.size() - 1), std::string()}) {
    Leave(text, kOld);
    InterruptedSaveOutcome outcome = ResolveInterruptedSaves("interrupted\\game.cfg");
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(ReadBytes(folder / "game.cfg"), kOld);
    EXPECT_TRUE(NamesEndingIn(folder, ".old").empty());
    std::vector<std::string> mixes = NamesEndingIn(folder, ".mixed");
    ASSERT_EQ(mixes.size(), 1u);
    ASSERT_EQ(outcome.keptMixes.size(), 1u);
    EXPECT_EQ(outcome.keptMixes[0], "interrupted\\" + mixes[0]);
    EXPECT_EQ(ReadBytes(folder / mixes[0]), text);
  }
}

// Neither text in the file and no whole old text in the copy: the file was
// changed by someone else since; nothing is touched.
TEST_F(InterruptedSave, ACopyWithoutTheWholeOldTextLeavesEverythingAsItIs) {
  Leave(kMix, kOld.substr(0, 7));
  InterruptedSaveOutcome outcome = ResolveInterruptedSaves("interrupted\\game.cfg");
  EXPECT_NE(outcome.failure.find("does not hold the whole old text"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kMix);
  EXPECT_EQ(NamesEndingIn(folder, ".old").size(), 1u);
  EXPECT_TRUE(NamesEndingIn(folder, ".mixed").empty());
}

// A copy of another name's pattern, or one without a journal (kept by an
// older save), is never touched.
TEST_F(InterruptedSave, OtherCopiesAreLeftAlone) {
  Leave(kMix, kOld);
  fs::rename(folder / JournalName(kOld, kNew), folder / "game.cfg.7-1234.old");
  WriteBytes(folder / ("other.cfg" + JournalName(kOld, kNew).substr(8)), kOld);
  InterruptedSaveOutcome outcome = ResolveInterruptedSaves("interrupted\\game.cfg");
  EXPECT_TRUE(outcome.keptMixes.empty());
  EXPECT_EQ(ReadBytes(folder / "game.cfg"), kMix);
  EXPECT_EQ(NamesEndingIn(folder, ".old").size(), 2u);
}

// The load resolves first, then reads the old text; the log names the mix.
TEST_F(InterruptedSave, TheLoadReadsTheOldTextAndNamesTheMix) {
  Leave(kMix, kOld);
  ConfigFileReader reader;
  ASSERT_EQ(reader.Load("interrupted\\game.cfg"), kOk);
  EXPECT_EQ(TextOf(reader), kOld);
  std::vector<std::string> mixes = NamesEndingIn(folder, ".mixed");
  ASSERT_EQ(mixes.size(), 1u);
  EXPECT_EQ(reader.m_KeptMixedText, "interrupted\\" + mixes[0]);
  EXPECT_NE(
      LogText().find("interrupted\\game.cfg held a mix of two texts left by a save cut short: the old text "
                     "is back, the mix is kept in interrupted\\" +
                     mixes[0]),
      std::string::npos);
  ASSERT_EQ(reader.Load("interrupted\\game.cfg"), kOk);
  EXPECT_EQ(reader.m_KeptMixedText, "");
}
}  // namespace

namespace {
// Only the copies are looked at, by a pattern of the file's name: brackets and
// other marks in the name are plain characters in it.
TEST(InterruptedSaveNames, ACopyOfANameWithMarksIsFound) {
  fs::path folder = FreshFolder("interrupted_marks");
  const std::string name = "game[1] (copy).cfg";
  WriteBytes(folder / name, kOld);
  WriteBytes(folder / (name + JournalName(kOld, kNew).substr(8)), kOld.substr(0, 3));
  InterruptedSaveOutcome outcome = ResolveInterruptedSaves(("interrupted_marks\\" + name).c_str());
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
}  // namespace
