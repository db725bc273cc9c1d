// The native C runtime stand-in at its limits, where the real CRT would call
// its invalid-parameter handler: refused formats and too small buffers.
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "platform/CRuntime.h"

namespace {

TEST(CRuntimeLimits, UnsafeOrUnknownConversionsAreRefused) {
  char buf[16] = "untouched";
  int n = 0;
  EXPECT_EQ(sprintf_s(buf, sizeof(buf), "ab%n", &n), -1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(sprintf_s(buf, sizeof(buf), "%y", 1), -1);
  EXPECT_EQ(sprintf_s(buf, sizeof(buf), "trailing %"), -1);
}

TEST(CRuntimeLimits, BoundedFormattingFollowsTheCountRules) {
  char buf[8];
  struct Case {
    size_t count;
    const char* text;
    int result;
    const char* stored;
  } cases[] = {
      {_TRUNCATE, "0123", 4, "0123"}, {_TRUNCATE, "0123456789", -1, "0123456"},
      {3, "0123", -1, "012"},         {7, "0123456", 7, "0123456"},
      {8, "01234567", -1, ""},        {20, "0123456789", -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(_snprintf_s(buf, sizeof(buf), c.count, "%s", c.text), c.result) << c.text;
    EXPECT_STREQ(buf, c.stored) << c.text;
  }
  EXPECT_EQ(sprintf_s(buf, sizeof(buf), "%s", "01234567"), -1);
  EXPECT_STREQ(buf, "");
}

TEST(CRuntimeLimits, TooSmallDestinationsAreEmptied) {
  char dest[4] = "abc";
  EXPECT_EQ(strcpy_s(dest, sizeof(dest), "four"), ERANGE);
  EXPECT_STREQ(dest, "");
  char joined[6] = "abc";
  EXPECT_EQ(strcat_s(joined, sizeof(joined), "def"), ERANGE);
  EXPECT_STREQ(joined, "");
  char unterminated[3] = {'a', 'b', 'c'};
  EXPECT_EQ(_strupr_s(unterminated, sizeof(unterminated)), EINVAL);
}

TEST(CRuntimeLimits, PointersPrintAsUpperCaseHexOfPointerWidth) {
  char buf[32];
  sprintf_s(buf, sizeof(buf), "%p", reinterpret_cast<void*>(0xAB));
  EXPECT_EQ(std::string(buf), std::string(2 * sizeof(void*) - 2, '0') + "AB");
}

}  // namespace
