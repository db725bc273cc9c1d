// TestMain.cpp - the main of every GoogleTest binary of the project.
//
// A skipped test has not shown anything, yet CTest would count its binary as passed. Here a
// skip is turned into a failure that carries the skip's reason, and a run in which no test
// ran at all (a filter that matches nothing) fails too.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  unit.listeners().Append(new SkipIsFailure);
  int result = RUN_ALL_TESTS();
  if (result == 0 && unit.test_to_run_count() == 0) {
    std::fprintf(stderr, "no test ran: the filter matches nothing in this binary\n");
    return 1;
  }
  return result;
}
