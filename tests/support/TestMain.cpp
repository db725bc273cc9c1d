// TestMain.cpp - the main of every GoogleTest binary of the project.
//
// A run passes only when every test that was to run ran to its end and showed something.
// GoogleTest itself counts as passed a run with a skipped test, a run whose global set-up
// skipped (no test starts at all), a run of a binary with a DISABLED_ test and a run whose
// filter matches nothing; here each of them fails with its reason.
//
// Before any test runs the binary enters its scratch folder in the build tree
// (ScratchFolder.h), so that tests started by hand leave the checkout as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ScratchFolder.h"

namespace {

class SkipIsFailure : public ::testing::EmptyTestEventListener {
  // Called before the result printer reports the test (end events run in reverse order), and
  // while the test is still the current one, so the failure lands in its own result.
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const ::testing::TestResult& result = *test.result();
    if (!result.Skipped()) return;
    std::string reason;
    for (int i = 0; i < result.total_part_count(); ++i)
      if (result.GetTestPartResult(i).skipped()) reason += result.GetTestPartResult(i).message();
    ADD_FAILURE() << "skipped, which counts as a failure here: " << reason;
  }
};

// Counts the tests that ended in each iteration (--gtest_repeat runs several). A help or list
// run starts no iteration and is left alone.
class EndedTests : public ::testing::EmptyTestEventListener {
 public:
  bool iterated = false;
  int ended = 0;
  int fewest = -1;  // the fewest tests that ended in one iteration

 private:
  void OnTestIterationStart(const ::testing::UnitTest&, int) override {
    iterated = true;
    ended = 0;
  }
  void OnTestEnd(const ::testing::TestInfo&) override { ++ended; }
  void OnTestIterationEnd(const ::testing::UnitTest&, int) override {
    if (fewest < 0 || ended < fewest) fewest = ended;
  }
};

// The messages a global set-up or tear-down left in the run's own result, skips included.
std::string GlobalMessages(const ::testing::UnitTest& unit) {
  const ::testing::TestResult& result = unit.ad_hoc_test_result();
  std::string text;
  for (int i = 0; i < result.total_part_count(); ++i) {
    const ::testing::TestPartResult& part = result.GetTestPartResult(i);
    text += std::string(part.skipped() ? "\n  skipped: " : "\n  ") + part.message();
  }
  return text;
}

// A test is disabled when its suite's or its own name starts with DISABLED_ (after an
// instantiation's prefix too), as GoogleTest decides it.
bool IsDisabledName(const char* name) {
  const std::string text = name;
  return text.rfind("DISABLED_", 0) == 0 || text.find("/DISABLED_") != std::string::npos;
}

std::string DisabledNames(const ::testing::UnitTest& unit) {
  std::string names;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(j);
      if (IsDisabledName(suite.name()) || IsDisabledName(test.name()))
        names += std::string("\n  ") + suite.name() + "." + test.name();
    }
  }
  return names;
}

// Why the run fails although GoogleTest passed it; empty when it holds.
std::string RunShortfall(const ::testing::UnitTest& unit, const EndedTests& counted) {
  if (!counted.iterated) return "";
  if (unit.disabled_test_count() > 0)
    return std::to_string(unit.disabled_test_count()) +
           " disabled test(s) in this binary: a test that never runs shows nothing; enable or remove it" +
           DisabledNames(unit);
  if (unit.test_to_run_count() == 0) return "no test ran: the filter matches nothing in this binary";
  if (counted.fewest < unit.test_to_run_count())
    return "only " + std::to_string(counted.fewest) + " of the " + std::to_string(unit.test_to_run_count()) +
           " tests to run ended" + GlobalMessages(unit);
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string error;
  if (!EnterScratchFolder(TestScratchFolder(), &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  unit.listeners().Append(new SkipIsFailure);
  EndedTests* counted = new EndedTests;  // owned by the listener list
  unit.listeners().Append(counted);
  int result = RUN_ALL_TESTS();
  const std::string shortfall = RunShortfall(unit, *counted);
  if (shortfall.empty()) return result;
  std::fprintf(stderr, "this run fails: %s\n", shortfall.c_str());
  return 1;
}
