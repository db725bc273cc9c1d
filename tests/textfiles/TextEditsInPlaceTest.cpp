// ReplaceInLine edits the text block in place and may move it to grow it: a
// replacement taken from the reader's own text must still be read whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "textfiles/TextFileReader.h"

namespace {
// The text as one block of its own, indexed; the zero byte ends the
// replacement that the test takes from the block.
void SetText(TextFileReader& reader, const std::string& text) {
  reader.Clear();
  reader.m_Text = static_cast<char*>(malloc(text.size()));
  memcpy(reader.m_Text, text.data(), text.size());
  reader.m_TextSize = static_cast<int>(text.size());
  ASSERT_EQ(reader.IndexLines(), kOk);
}
}  // namespace

TEST(TextEditsInPlace, replacement_from_the_own_text_is_read_before_the_block_grows) {
  struct Case {
    int offset, count;
    const char* expected;
  } cases[] = {
      {0, 1, "long valueb\nlong value"},
      {0, 2, "long value\nlong value"},
      {1, 1, "along value\nlong value"},
  };
  for (const Case& c : cases) {
    TextFileReader reader;
    SetText(reader, std::string("ab\nlong value\0", 14));
    ASSERT_EQ(reader.ReplaceInLine(0, c.offset, c.count, reader.m_Text + 3), kOk);
    EXPECT_EQ(std::string(reader.m_Text, reader.m_TextSize), std::string(c.expected) + '\0') << c.expected;
    EXPECT_EQ(reader.m_LineStart[1], reader.m_LineLength[0] + 1) << c.expected;
  }
}
