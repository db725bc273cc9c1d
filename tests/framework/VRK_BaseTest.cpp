#include "framework/VRK_Base.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/LogWatch.h"

namespace {

class Reporter : public VRK_Base {
 public:
  explicit Reporter(const char* name = nullptr) {
    if (name) SetName(name);
  }
};

// The family's warning state as a fresh process has it; the previous state is
// put back afterwards so other tests see an ordinary history.
class FreshWarningState : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(m_SavedLastWarning, VRK_LastWarning, sizeof(VRK_LastWarning));
    m_SavedCount = VRK_WarningCount;
    m_SavedRepeats = VRK_WarningRepeatCount;
    VRK_LastWarning[0] = 0;
    VRK_WarningCount = 0;
    VRK_WarningRepeatCount = 0;
  }
  void TearDown() override {
    std::memcpy(VRK_LastWarning, m_SavedLastWarning, sizeof(VRK_LastWarning));
    VRK_WarningCount = m_SavedCount;
    VRK_WarningRepeatCount = m_SavedRepeats;
  }

 private:
  char m_SavedLastWarning[sizeof(VRK_LastWarning)];
  int m_SavedCount = 0;
  int m_SavedRepeats = 0;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(VRK_BaseName, IsUndefinedUntilSetAndCutTo31Characters) {
  EXPECT_STREQ(Reporter().GetName(), "Undefined");

  const std::string forty(40, 'n');
  const struct {
    std::string given;
    std::string stored;
  } cases[] = {
      {"VRK_Gfx", "VRK_Gfx"},
      {std::string(31, 'n'), std::string(31, 'n')},
      {forty, forty.substr(0, 31)},
      {"", ""},
  };
  for (const auto& c : cases) {
    Reporter reporter(c.given.c_str());
    EXPECT_EQ(reporter.GetName(), c.stored) << c.given;
  }
}

TEST(VRK_BaseError, LogsOneLineAndThrowsTheRecord) {
  Reporter reporter("VRK_Gfx");
  LogWatch log;
  EXPECT_EQ(reporter.ErrorOccurred(), 0);
  try {
    reporter.Error("Wrong adapter selected: %i", 3);
    FAIL() << "Error returned";
  } catch (const VRK_Error& error) {
    EXPECT_STREQ(error.name, "VRK_Gfx");
    EXPECT_STREQ(error.message, "Wrong adapter selected: 3");
  }
  EXPECT_EQ(reporter.ErrorOccurred(), 1);
  EXPECT_STREQ(VRK_LastErrorName, "VRK_Gfx");
  EXPECT_STREQ(VRK_LastErrorText, "Wrong adapter selected: 3");
  EXPECT_EQ(log.NewEntries(), Lines{"Error:VRK_Gfx: Wrong adapter selected: 3"});
}

TEST(VRK_BaseError, CutsAnOverlongTextToItsBuffers) {
  Reporter reporter("Long");
  const std::string text(3000, 'x');
  LogWatch log;
  try {
    reporter.Error("%s", text.c_str());
    FAIL() << "Error returned";
  } catch (const VRK_Error& error) {
    EXPECT_EQ(std::string(error.message), text.substr(0, 1023));
  }
  const Lines entries = log.NewEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].rfind("Error:Long: xxx", 0), 0u);
  EXPECT_LE(entries[0].size(), 1023u);
}

TEST(VRK_BaseLiveObjects, CountsEveryObjectAndCopy) {
  const int before = VRK_LiveObjectCount;
  {
    Reporter a;
    Reporter b(a);
    EXPECT_EQ(VRK_LiveObjectCount, before + 2);
  }
  EXPECT_EQ(VRK_LiveObjectCount, before);
}

TEST_F(FreshWarningState, FirstWarningOfTheProcessIsWrittenTwice) {
  Reporter reporter("Tex");
  LogWatch log;
  reporter.Warning("missing %s", "a.dds");
  reporter.Warning("missing %s", "a.dds");
  reporter.Warning("missing %s", "a.dds");
  EXPECT_EQ(log.NewEntries(), (Lines{"Warning:Tex: missing a.dds", "Warning:Tex: missing a.dds"}));
  EXPECT_EQ(VRK_WarningCount, 2);
  EXPECT_EQ(VRK_WarningRepeatCount, 1);
  EXPECT_STREQ(VRK_LastErrorText, "missing a.dds");
}

TEST_F(FreshWarningState, RepeatsAreCountedAndReportedBeforeTheNextWarning) {
  Reporter reporter;  // still "Undefined"
  reporter.Warning("earlier");
  LogWatch log;
  reporter.Warning("A");
  reporter.Warning("A");
  reporter.Warning("A");
  reporter.Warning("B");
  EXPECT_EQ(log.NewEntries(), (Lines{"Warning:Undefined: A", "Warning Repeat: 2", "Warning:Undefined: B"}));
}

TEST_F(FreshWarningState, LastObjectToDieReportsPendingRepeats) {
  ASSERT_EQ(VRK_LiveObjectCount, 0) << "another framework object is alive";
  LogWatch log;
  {
    Reporter reporter("Last");
    reporter.Warning("earlier");
    reporter.Warning("again");
    reporter.Warning("again");
  }
  EXPECT_EQ(log.NewEntries(), (Lines{"Warning:Last: earlier", "Warning:Last: again", "Warning Repeat: 1"}));
  EXPECT_EQ(VRK_WarningRepeatCount, 0);
}

TEST_F(FreshWarningState, RepeatCountStopsAtItsCap) {
  Reporter reporter("Cap");
  reporter.Warning("earlier");
  reporter.Warning("same");
  VRK_WarningRepeatCount = kWarningRepeatLimit - 1;
  reporter.Warning("same");
  reporter.Warning("same");
  EXPECT_EQ(VRK_WarningRepeatCount, kWarningRepeatLimit);
  LogWatch log;
  reporter.Warning("other");
  EXPECT_EQ(log.NewEntries(), (Lines{"Warning Repeat: >268435455", "Warning:Cap: other"}));
}

TEST_F(FreshWarningState, WarningsStopAfterTheLimit) {
  Reporter reporter("Many");
  reporter.Warning("earlier");
  VRK_WarningCount = kWarningLimit - 1;
  LogWatch log;
  reporter.Warning("last one");
  reporter.Warning("ignored");
  EXPECT_EQ(log.NewEntries(),
            (Lines{"Warning:Many: last one", "VRK_Base: Maximum number of warnings reached!"}));
  EXPECT_EQ(VRK_WarningCount, kWarningLimit);
  EXPECT_STREQ(VRK_LastErrorText, "last one");
}
