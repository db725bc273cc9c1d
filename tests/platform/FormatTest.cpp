// The bounded formatters with the C runtime's conventions. On Windows these
// cases run against the real CRT, which keeps the native engine honest.
#include <cstdarg>
#include <string>

#include <gtest/gtest.h>

#include "platform/CRuntime.h"
#include "platform/WideText.h"

namespace {

std::string Narrow(int size, const char* format, ...) {
  std::string buf(static_cast<size_t>(size), '#');
  va_list args;
  va_start(args, format);
  int r = FormatCutV(&buf[0], size, format, args);
  va_end(args);
  EXPECT_EQ(r, static_cast<int>(std::strlen(buf.c_str())));
  return buf.c_str();
}

std::u16string Wide(int size, const WChar* format, ...) {
  std::u16string buf(static_cast<size_t>(size), u'#');
  WChar* out = reinterpret_cast<WChar*>(&buf[0]);
  va_list args;
  va_start(args, format);
  int r = WideFormatCutV(out, size, format, args);
  va_end(args);
  EXPECT_EQ(r, WideLength(out));
  return std::u16string(buf.c_str());
}

TEST(Format, NarrowConversions) {
  EXPECT_EQ(Narrow(64, "%d|%i|%u|%x|%X|%o", -5, 7, 4294967295u, 255, 255, 8), "-5|7|4294967295|ff|FF|10");
  EXPECT_EQ(Narrow(64, "%5d|%-5d|%05d|%+d", 42, 42, 42, 42), "   42|42   |00042|+42");
  EXPECT_EQ(Narrow(64, "%.2f|%8.3f|%g|%.0f", 3.14159, 2.5, 0.5, 1e6), "3.14|   2.500|0.5|1000000");
  EXPECT_EQ(Narrow(64, "%s|%.2s|%-4s|%4s|%c|%%", "text", "abcd", "ab", "ab", 'x'), "text|ab|ab  |  ab|x|%");
  EXPECT_EQ(Narrow(64, "%S|%ls|%hs|%C", W("wide"), W("ls"), "hs", WChar('W')), "wide|ls|hs|W");
  EXPECT_EQ(Narrow(64, "%I64d|%lld|%*d|%.*s", -9000000000LL, 12LL, 4, 1, 2, "xyz"), "-9000000000|12|   1|xy");
}

TEST(Format, WideConversionsTakeSixteenBitTextForPercentS) {
  EXPECT_EQ(Wide(64, W("%s|%S|%ls|%hs"), W("wide"), "narrow", W("ls"), "hs"), u"wide|narrow|ls|hs");
  EXPECT_EQ(Wide(64, W("%c|%C|%d|%5i|%u|%x"), WChar(0x00E4), 'n', -3, 12, 7u, 0xBEEFu),
            u"\u00E4|n|-3|   12|7|beef");
  EXPECT_EQ(Wide(64, W("%.1f|%-3s|"), 0.75, W("a")), u"0.8|a  |");
  EXPECT_EQ(Wide(64, W("%S"), "\xE4"), u"\u00E4");
}

TEST(Format, OutputIsCutToTheBufferWithItsTerminator) {
  EXPECT_EQ(Narrow(8, "%s", "0123456789"), "0123456");
  EXPECT_EQ(Narrow(8, "%s", "0123456"), "0123456");
  EXPECT_EQ(Narrow(1, "%s", "x"), "");
  EXPECT_EQ(Wide(8, W("%s"), W("0123456789")), u"0123456");
  EXPECT_EQ(Narrow(8, "%d%d", 1234, 56789), "1234567");
}

TEST(CRuntime, CopyCompareAndCaseFunctions) {
  char dest[8];
  EXPECT_EQ(strcpy_s(dest, sizeof(dest), "seven.."), 0);
  EXPECT_STREQ(dest, "seven..");
  EXPECT_EQ(strcat_s(dest, sizeof(dest), ""), 0);
  WChar wide[4];
  EXPECT_EQ(wcscpy_s(wide, 4, W("abc")), 0);
  EXPECT_EQ(WideCompare(wide, W("abc")), 0);

  EXPECT_EQ(_stricmp("Halvo", "HALVO"), 0);
  EXPECT_LT(_stricmp("_", "A"), 0) << "both sides fold to lower case, so '_' sorts before letters";
  EXPECT_GT(_stricmp("b", "A"), 0);
  EXPECT_EQ(_strnicmp("ABCx", "abcy", 3), 0);
  EXPECT_NE(_stricmp("\xE4", "\xC4"), 0);
  EXPECT_EQ(_wcsicmp(W("Halvo"), W("hALVO")), 0);
  EXPECT_EQ(_wcsnicmp(W("ABx"), W("aby"), 2), 0);
  EXPECT_LT(_wcsicmp(W("a"), W("B")), 0);

  char text[] = "Mixed \xE4 42";
  EXPECT_EQ(_strupr_s(text, sizeof(text)), 0);
  EXPECT_STREQ(text, "MIXED \xE4 42");
  EXPECT_EQ(_strlwr_s(text, sizeof(text)), 0);
  EXPECT_STREQ(text, "mixed \xE4 42");
  WChar wtext[] = {'a', 'Z', 0x00E4, 0};
  EXPECT_EQ(_wcsupr_s(wtext, 4), 0);
  EXPECT_EQ(std::u16string(wtext, wtext + 3), u"AZ\u00E4");
  EXPECT_EQ(_wcslwr_s(wtext, 4), 0);
  EXPECT_EQ(std::u16string(wtext, wtext + 3), u"az\u00E4");
}

}  // namespace
