// String and wString: block ownership, resizing, formatting and widening.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "base/String.h"

namespace {

std::u16string Units(const wString& s) {
  const WChar* t = s.GetText();
  return std::u16string(t, t + s.GetLength());
}

TEST(String, NullAndEmptyTextsGiveEmptyStringsThatCompareEqual) {
  String absent(nullptr);
  String empty("");
  String filled("abc");
  EXPECT_TRUE(absent.IsAbsent());
  EXPECT_STREQ(absent.GetText(), "");
  EXPECT_FALSE(empty.IsAbsent());  // a one-unit block
  EXPECT_EQ(empty.GetLength(), 0);
  filled.Assign("");
  EXPECT_TRUE(filled.IsAbsent());
  EXPECT_EQ(absent.CompareNoCase(empty), 0);
  EXPECT_EQ(empty.CompareNoCase(filled), 0);
  EXPECT_EQ(String().CompareNoCase(String()), 0);
}

TEST(String, CopiesAreDeepAndSelfAssignmentKeepsTheBlock) {
  String a("text");
  String b(a);
  EXPECT_NE(a.GetText(), b.GetText());
  const char* block = a.GetText();
  a = a;
  EXPECT_EQ(a.GetText(), block);
  EXPECT_STREQ(a.GetText(), "text");
  a.Assign(a.GetText());
  EXPECT_EQ(a.GetText(), block);
}

TEST(String, AssignFromInsideTheOwnBlockCopiesIntact) {
  String a("prefix:rest");
  a.Assign(a.GetText() + 7);
  EXPECT_STREQ(a.GetText(), "rest");
  EXPECT_EQ(a.GetLength(), 4);
}

TEST(String, ResizeKeepsLeadingTextAndEmptiesAtZeroOrBelow) {
  String a("abcdef");
  a.Resize(3);
  EXPECT_STREQ(a.GetText(), "abc");
  a.Resize(10);
  EXPECT_EQ(a.GetLength(), 10);
  EXPECT_STREQ(a.GetText(), "abc");  // terminated at the old end
  EXPECT_EQ(a.GetBuffer(10)[10], '\0');
  for (int n : {0, -1}) {
    String b("xyz");
    b.Resize(n);
    EXPECT_TRUE(b.IsAbsent());
    EXPECT_EQ(b.GetLength(), 0);
  }
}

TEST(String, GetBufferGrowsButNeverShrinks) {
  String a;
  char* buf = a.GetBuffer(0);
  ASSERT_NE(buf, nullptr);
  EXPECT_EQ(buf[0], '\0');
  buf = a.GetBuffer(5);
  std::snprintf(buf, 6, "hello");
  a.Resize(5);
  EXPECT_STREQ(a.GetText(), "hello");
  a.GetBuffer(2);
  EXPECT_EQ(a.GetLength(), 5);
}

TEST(String, OrdinalAndCaseBlindComparisons) {
  String s;
  struct Case {
    const char *a, *b;
    int cmp, icmp;
  } cases[] = {
      {"abc", "abc", 0, 0},  {"abc", "abd", -1, -1}, {"b", "a", 1, 1},
      {"ab", "abc", -1, -1}, {"ABC", "abc", -1, 0},  {"Key_1", "KEY_1", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.StrCmp(c.a, c.b), c.cmp) << c.a << " " << c.b;
    EXPECT_EQ(s.StrICmp(c.a, c.b) < 0 ? -1 : (s.StrICmp(c.a, c.b) > 0), c.icmp) << c.a << " " << c.b;
  }
  EXPECT_EQ(s.StrCmp("\xE4", "a"), 1);  // bytes compare unsigned
  EXPECT_EQ(s.StrNICmp("ABCx", "abcy", 3), 0);
  EXPECT_NE(s.StrNCmp("ABCx", "abcy", 3), 0);
  EXPECT_STREQ(s.StrStr("config.cfg", ".cfg"), ".cfg");
  EXPECT_EQ(s.StrStr("config", "x"), nullptr);
}

TEST(String, CaseConversionTouchesAsciiOnlyAndSkipsAbsentStrings) {
  String a("Mixed \xE4 Case");
  a.StrUpr();
  EXPECT_STREQ(a.GetText(), "MIXED \xE4 CASE");
  a.StrLwr();
  EXPECT_STREQ(a.GetText(), "mixed \xE4 case");
  String absent;
  absent.StrUpr();
  absent.StrLwr();
  EXPECT_TRUE(absent.IsAbsent());
}

TEST(String, FormatShrinksToTheResultAndEmptyResultLeavesItAbsent) {
  String a;
  a.Format("%s=%d (%.2f)", "x", 5, 1.5);
  EXPECT_STREQ(a.GetText(), "x=5 (1.50)");
  EXPECT_EQ(a.GetLength(), 10);
  a.Format("%s", "");
  EXPECT_TRUE(a.IsAbsent());
}

TEST(String, FormatMayReadItsOwnText) {
  String a("base");
  a.Format("%s/%s", a.GetText(), "leaf");
  EXPECT_STREQ(a.GetText(), "base/leaf");
}

TEST(String, FormatDeliversFullBufferAndCutsLongerOutput) {
  std::string fits(4094, 'f');
  String a;
  a.Format("%s", fits.c_str());
  EXPECT_EQ(a.GetLength(), 4094);
  EXPECT_EQ(std::string(a.GetText()), fits);
  a.Format("%s!", fits.c_str());
  EXPECT_EQ(a.GetLength(), 4094);
  EXPECT_EQ(std::string(a.GetText()), fits);
}

TEST(wString, WideningReadsBytesAsLatin1) {
  wString w;
  w.Assign("\xE4");
  EXPECT_EQ(Units(w), u"\u00E4");
  w.Assign(String("Plain ASCII"));
  EXPECT_EQ(Units(w), u"Plain ASCII");
  w.Assign("");
  EXPECT_FALSE(w.IsAbsent());
  EXPECT_EQ(w.GetLength(), 0);
  w.Assign(String());
  EXPECT_EQ(w.GetLength(), 0);
}

TEST(wString, WideningAStringTakesAllItsUnitsAZeroByteIncluded) {
  String bytes;
  memcpy(bytes.GetBuffer(5), "ab\0c\xE9", 5);
  bytes.Resize(5);
  wString w;
  w.Assign(bytes);
  ASSERT_EQ(w.GetLength(), 5);
  EXPECT_EQ(Units(w), std::u16string(u"ab\0c\u00E9", 5));
  EXPECT_EQ(w.GetText()[5], 0);
}

TEST(wString, ComparesUnitsUnsignedAndFoldsAsciiOnly) {
  wString w;
  EXPECT_EQ(w.StrCmp(W("\xFFFF"), W("a")), 1);
  EXPECT_EQ(w.StrCmp(W("abc"), W("abc")), 0);
  EXPECT_EQ(w.StrICmp(W("Deutsch"), W("DEUTSCH")), 0);
  EXPECT_NE(w.StrICmp(W("\u00E4"), W("\u00C4")), 0);
  EXPECT_EQ(w.StrNICmp(W("ABx"), W("aby"), 2), 0);
  EXPECT_EQ(w.StrStr(W("Radeon 9800"), W("980"))[0], WChar('9'));
  wString up(W("Gr\u00FC\u00DFe abc"));
  up.StrUpr();
  EXPECT_EQ(Units(up), u"GR\u00FC\u00DFE ABC");
  WChar copy[8];
  w.StrCpy(copy, 8, W("seven.."));
  EXPECT_EQ(std::u16string(copy, copy + 7), u"seven..");
}

TEST(wString, FormatUsesWideTextForPercentSAndNarrowForPercentCapitalS) {
  wString w;
  w.Format(W("%s|%S|%d|%c|%x"), W("wide"), "narrow", -3, WChar('c'), 255u);
  EXPECT_EQ(Units(w), u"wide|narrow|-3|c|ff");
  w.Format(W("%s"), W(""));
  EXPECT_TRUE(w.IsAbsent());
}

TEST(wString, BothFormatsDeliverTheFullBufferAndCutLongerOutput) {
  std::u16string fits(4094, u'f');
  const WChar* wide = reinterpret_cast<const WChar*>(fits.c_str());
  std::string narrow(4094, 'f');
  wString w;
  w.Format(W("%s"), wide);
  EXPECT_EQ(Units(w), fits);
  w.Format(W("%s!"), wide);
  EXPECT_EQ(Units(w), fits);
  w.FormatNarrow("%s", narrow.c_str());
  EXPECT_EQ(Units(w), fits);
  w.FormatNarrow("%s!", narrow.c_str());
  EXPECT_EQ(Units(w), fits);
}

TEST(wString, FormatNarrowPutsAnAsteriskBeforeAWideName) {
  wString w;
  w.FormatNarrow("*%S", W("Adapter \u00E4"));
  EXPECT_EQ(Units(w), u"*Adapter \u00E4");
  w.FormatNarrow("%d x %d", 800, 600);
  EXPECT_EQ(Units(w), u"800 x 600");
}

}  // namespace
