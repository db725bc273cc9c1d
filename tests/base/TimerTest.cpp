// The clock and the period wrap.
#include <gtest/gtest.h>

#include "base/Timer.h"

namespace {

TEST(Timer, GetTimeNeverDecreases) {
  double last = GetTime();
  for (int i = 0; i < 10000; ++i) {
    double now = GetTime();
    ASSERT_GE(now, last);
    last = now;
  }
}

TEST(Timer, WrapValue) {
  struct Case {
    double x, period, expected;
  } cases[] = {
      {250, 100, 50}, {-50, 100, 50},  {-100, 100, 100}, {0, -100, 0},  {99.5, 100, 99.5},
      {100, 100, 0},  {-250, 100, 50}, {250, -100, 50},  {7.5, 0, 7.5}, {-7.5, 0, -7.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(WrapValue(c.x, c.period), c.expected) << c.x << " wrapped by " << c.period;
}

}  // namespace
