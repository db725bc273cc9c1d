// RunChecks.cpp - a test binary whose runs show the test main's verdicts: each run picks its
// case with a filter, or makes the global set-up skip (HALVO_CHECK_SKIP_SETUP), and
// tests/support/CMakeLists.txt expects the verdict the test main gives it, or where the file
// that a test writes lands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

class SkippingSetUp : public ::testing::Environment {
  void SetUp() override {
    if (std::getenv("HALVO_CHECK_SKIP_SETUP")) GTEST_SKIP() << "the set-up found nothing to test with";
  }
};

const ::testing::Environment* const kSetUp = ::testing::AddGlobalTestEnvironment(new SkippingSetUp);

}  // namespace

TEST(Passing, passes) { EXPECT_EQ(1 + 1, 2); }

TEST(Skipping, skips) { GTEST_SKIP() << "nothing to test here"; }

TEST(Writing, writes_a_file_into_the_current_directory) {
  std::ofstream("written.txt") << "a test's file\n";
  EXPECT_TRUE(std::ifstream("written.txt").good());
}
