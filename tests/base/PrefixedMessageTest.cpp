// "<name>: <message>" in a bounded buffer: the whole text when it fits, else its
// first size - 1 characters, whichever of the two parts the cut falls in.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "base/PrefixedMessage.h"

namespace {

std::string Prefixed(int size, const std::string& prefix, const char* format, ...) {
  std::string out(static_cast<size_t>(size), '#');
  va_list args;
  va_start(args, format);
  FormatPrefixedV(&out[0], size, prefix.c_str(), format, args);
  va_end(args);
  return out.c_str();
}

TEST(PrefixedMessage, CutsTheWholeTextToTheBuffer) {
  const std::string name(1000, 'n');
  const std::string text(100, 't');
  struct Case {
    int size;
    std::string prefix;
    std::string expected;
  } cases[] = {
      {1024, "cfg\\game.cfg", "cfg\\game.cfg: " + text},
      {1024, name, (name + ": " + text).substr(0, 1023)},            // cut inside the message
      {1024, std::string(1022, 'n'), std::string(1022, 'n') + ":"},  // inside the separator
      {1024, std::string(2000, 'n'), std::string(1023, 'n')},        // inside the name
      {1, name, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Prefixed(c.size, c.prefix, "%s", text.c_str()), c.expected) << c.prefix.size();
}

TEST(PrefixedMessage, FormatsTheMessageNotThePrefix) {
  EXPECT_EQ(Prefixed(64, "100%s", "line %i: %s", 7, "bad"), "100%s: line 7: bad");
}

}  // namespace
