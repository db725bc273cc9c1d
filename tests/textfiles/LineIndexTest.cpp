#include "textfiles/LineIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
typedef std::vector<std::pair<int, int>> Lines;  // start, length

Lines IndexOf(const std::string& text) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  int size = static_cast<int>(text.size());
  int count = CountLines(bytes, size);
  std::vector<int> start(count, -1), length(count, -1);
  EXPECT_TRUE(FillLineIndex(bytes, size, start.data(), length.data()));
  Lines lines;
  for (int i = 0; i < count; ++i) lines.push_back({start[i], length[i]});
  return lines;
}

struct IndexCase {
  const char* name;
  std::string text;
  Lines lines;
};

TEST(LineIndex, SplitsAtEveryKindOfBreak) {
  const IndexCase cases[] = {
      {"empty text", "", {{0, 0}}},
      {"CR LF is one break", "a\r\nb", {{0, 1}, {3, 1}}},
      {"LF LF leaves an empty middle line", "a\n\nb", {{0, 1}, {2, 0}, {3, 1}}},
      {"final break gives an empty line at the end", "a\n", {{0, 1}, {2, 0}}},
      {"lone CR", "a\rb", {{0, 1}, {2, 1}}},
      {"LF CR is two breaks", "a\n\rb", {{0, 1}, {2, 0}, {3, 1}}},
      {"empty CR LF line starts at its LF", "a\r\n\r\nb", {{0, 1}, {4, 0}, {5, 1}}},
      {"control byte before a line is skipped",
       "a\n\x01"
       "b",
       {{0, 1}, {3, 1}}},
      {"tab starts a line", "a\n\tb", {{0, 1}, {2, 2}}},
      {"byte 0 before a line is skipped", std::string("a\n\0b", 4), {{0, 1}, {3, 1}}},
      {"control bytes of the first line stay",
       "\x01"
       "a",
       {{0, 2}}},
      {"bytes 128 to 255 are text", "a\n\xE9\xFF", {{0, 1}, {2, 2}}},
      {"only control bytes after a break", "a\n\x02", {{0, 1}, {3, 0}}},
      {"mixed breaks", "a\rb\nc\r\nd", {{0, 1}, {2, 1}, {4, 1}, {7, 1}}},
      {"UTF-8 byte order mark before the first line",
       "\xEF\xBB\xBF"
       "a\nb",
       {{3, 1}, {5, 1}}},
      {"byte order mark alone", "\xEF\xBB\xBF", {{3, 0}}},
      {"byte order mark and a break", "\xEF\xBB\xBF\r\nb", {{3, 0}, {5, 1}}},
      {"part of a byte order mark is text",
       "\xEF\xBB"
       "a",
       {{0, 3}}},
      {"a byte order mark later on is text",
       "a\n\xEF\xBB\xBF"
       "b",
       {{0, 1}, {2, 4}}},
  };
  for (const IndexCase& c : cases) EXPECT_EQ(IndexOf(c.text), c.lines) << c.name;
}

TEST(LineIndex, RefusesALongLineOnlyBeforeABreak) {
  const std::string longest(kMaxLineLength, 'x');
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {longest + "\n", true},
      {longest + "x\n", false},
      {longest + "x", true},  // the final line is not measured
      {"a\n" + longest + "x\r\nb", false},
  };
  for (const auto& c : cases) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(c.text.data());
    int size = static_cast<int>(c.text.size());
    std::vector<int> start(CountLines(bytes, size)), length(start.size());
    EXPECT_EQ(FillLineIndex(bytes, size, start.data(), length.data()), c.accepted)
        << c.text.size() << " bytes";
  }
}
}  // namespace
