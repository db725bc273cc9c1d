// DisabledTest.cpp - a test binary with one test that passes and one that is disabled: the
// test main fails every run of it (tests/support/CMakeLists.txt expects that verdict).
#include <gtest/gtest.h>

TEST(Passing, passes) { EXPECT_EQ(1 + 1, 2); }

TEST(Disabled, DISABLED_would_fail) { FAIL() << "a fault nobody sees"; }
