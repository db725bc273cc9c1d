// Warning lines, their repeat counting and the warning limit, read back from the log.
#include <string>
#include <vector>

#include "LogFixture.h"
#include "base/ErrorClass.h"

namespace {

using Lines = std::vector<std::string>;

class Reporter : public ErrorClass {
 public:
  Reporter() { SetName("Reporter"); }
};

class WarningTest : public LogTest {};

TEST_F(WarningTest, FirstWarningOfProcessIsNeverTakenForARepeat) {
  Reporter r;
  for (int i = 0; i < 4; ++i) r.Warning("first %d", 1);
  r.Warning("second");
  EXPECT_EQ(Messages(), (Lines{"Warning:Reporter: first 1", "Warning:Reporter: first 1", "Warning Repeat: 2",
                               "Warning:Reporter: second"}));
  EXPECT_EQ(WarningCount, 3);
}

TEST_F(WarningTest, RepeatsAreCountedAndReportedBeforeTheNextLine) {
  Reporter r;
  r.Warning("earlier");
  r.Warning("A");
  r.Warning("A");
  r.Warning("A");
  r.Warning("B");
  EXPECT_EQ(Messages(), (Lines{"Warning:Reporter: earlier", "Warning:Reporter: A", "Warning Repeat: 2",
                               "Warning:Reporter: B"}));
}

TEST_F(WarningTest, RepeatComparisonIsExactAndIncludesTheName) {
  Reporter r;
  ErrorClassSimple simple;
  r.Warning("earlier");
  r.Warning("x");
  r.Warning("X");
  simple.Warning("X");
  EXPECT_EQ(Messages(), (Lines{"Warning:Reporter: earlier", "Warning:Reporter: x", "Warning:Reporter: X",
                               "Warning:ErrorClassSimple: X"}));
  EXPECT_EQ(WarningRepeatCount, 0u);
}

TEST_F(WarningTest, LineLongerThanTheStoredCopyIsLoggedEveryTime) {
  Reporter r;
  r.Warning("earlier");
  std::string text(300, 'w');
  r.Warning("%s", text.c_str());
  r.Warning("%s", text.c_str());
  EXPECT_EQ(Messages().size(), 3u);
  EXPECT_EQ(std::string(LastWarning).size(), 254u);
}

TEST_F(WarningTest, LastObjectToDieFlushesThePendingRepeatCount) {
  {
    Reporter r;
    r.Warning("earlier");
    r.Warning("A");
    r.Warning("A");
  }
  EXPECT_EQ(WarningRepeatCount, 0u);
  EXPECT_EQ(Messages(), (Lines{"Warning:Reporter: earlier", "Warning:Reporter: A", "Warning Repeat: 1"}));
}

TEST_F(WarningTest, RepeatCountSaturates) {
  Reporter r;
  r.Warning("earlier");
  r.Warning("A");
  WarningRepeatCount = kWarningRepeatLimit - 1;
  r.Warning("A");
  r.Warning("A");
  EXPECT_EQ(WarningRepeatCount, kWarningRepeatLimit);
  r.Warning("B");
  EXPECT_EQ(Messages(), (Lines{"Warning:Reporter: earlier", "Warning:Reporter: A",
                               "Warning Repeat: >268435455", "Warning:Reporter: B"}));
}

TEST_F(WarningTest, WarningLimitIsAnnouncedOnceAndLaterWarningsAreDropped) {
  Reporter r;
  WarningCount = kWarningLimit - 2;
  r.Warning("last but one");
  r.Warning("last");
  r.Warning("dropped");
  r.Warning("dropped");
  r.Warning("last");
  EXPECT_EQ(Messages(), (Lines{"Warning:Reporter: last but one", "Warning:Reporter: last",
                               "ErrorClass: Maximum number of warnings reached!"}));
  EXPECT_EQ(WarningCount, kWarningLimit);
  EXPECT_EQ(WarningRepeatCount, 0u);
  EXPECT_STREQ(LastErrorText, "last");  // dropped warnings are not even formatted
}

}  // namespace
