#include <gtest/gtest.h>

TEST(Toolchain, RunsTests) { EXPECT_EQ(sizeof(int), 4u); }
