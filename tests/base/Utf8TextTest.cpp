// UTF-8 bytes to 16-bit units (wString::AssignUtf8) and the test of whether a text without a
// byte order mark is UTF-8 (HoldsUtf8Letters).
#include <gtest/gtest.h>

#include <string>

#include "base/String.h"
#include "base/Utf8Text.h"

namespace {

std::u16string DecodedUnits(const std::string& bytes) {
  String text;
  text.Assign(bytes.c_str());
  wString wide;
  wide.AssignUtf8(text);
  return std::u16string(reinterpret_cast<const char16_t*>(wide.GetText()), wide.GetLength());
}

bool Holds(const std::string& bytes) {
  return HoldsUtf8Letters(reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
}

// One sequence of each length, the highest code point, and above U+FFFF the surrogate pair.
TEST(Utf8Text, EachSequenceLengthDecodesToItsUnits) {
  const struct {
    std::string bytes;
    std::u16string units;
  } cases[] = {
      {"A", u"A"},
      {"\xC3\xA7", u"\u00E7"},
      {"\xD0\xA0", u"\u0420"},
      {"\xE6\x97\xA5", u"\u65E5"},
      {"\xEF\xBF\xBD", u"\uFFFD"},
      {"\xF0\x9F\x98\x80", std::u16string{0xD83D, 0xDE00}},
      {"\xF0\x90\x80\x80", std::u16string{0xD800, 0xDC00}},
      {"\xF4\x8F\xBF\xBF", std::u16string{0xDBFF, 0xDFFF}},
      {"a\xF0\x9F\x98\x80z", std::u16string{u'a', 0xD83D, 0xDE00, u'z'}},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodedUnits(c.bytes), c.units) << c.bytes;
}

// Whatever is not a complete, shortest-form sequence of a code point outside the surrogates
// becomes U+FFFD, one for each byte that starts none.
TEST(Utf8Text, BytesThatStartNoSequenceBecomeReplacementCharacters) {
  const struct {
    std::string bytes;
    std::u16string units;
  } cases[] = {
      {"\xE9z", u"\uFFFDz"},                              // a lead without its follower
      {"\xF0\x9F\x98", u"\uFFFD\uFFFD\uFFFD"},            // cut short at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\xBD", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(DecodedUnits(c.bytes), c.units) << c.bytes;
}

TEST(Utf8Text, OnlyValidUtf8WithASequenceOfSeveralBytesHoldsUtf8Letters) {
  const struct {
    std::string bytes;
    bool holds;
  } cases[] = {
      {"", false},
      {"\"English\" \"english\"\r\n", false},  // ASCII reads the same either way
      {"\"Fran\xC3\xA7"
       "ais\" \"french\"\r\n",
       true},
      {"\"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9\" \"russian\"", true},
      {"\"\xF0\x9F\x98\x80\"", true},
      {"\"Fran\xE7"
       "ais\"",
       false},  // Latin-1
      {"\"Fran\xC3\xA7"
       "ais\" \"Espa\xF1ol\"",
       false},  // one Latin-1 byte among UTF-8
      {"\"Fran\xC3\xA7"
       "ais\"\xC3",
       false},                      // cut short at the end
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\xBD", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\"\xEF\xBF\xBD\"", true},   // U+FFFD written as UTF-8 is UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(Holds(c.bytes), c.holds) << c.bytes;
}

}  // namespace
