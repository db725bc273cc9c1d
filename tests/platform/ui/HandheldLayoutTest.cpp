// When the program lays its dialog out for a handheld, and at which font size.
#include <gtest/gtest.h>

#include "platform/ui/HandheldLayout.h"

namespace {

TEST(HandheldLayout, SteamsVariablesOrTheDeviceFormTellAHandheld) {
  struct Case {
    const char* steamDeck;
    const char* gamepadUi;
    bool deviceForm;
    bool handheld;
  } cases[] = {
      {nullptr, nullptr, false, false}, {"1", nullptr, false, true}, {nullptr, "1", false, true},
      {nullptr, nullptr, true, true},   {"0", "0", false, false},    {"", nullptr, false, false},
      {"10", nullptr, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunsOnHandheld(c.steamDeck, c.gamepadUi, c.deviceForm), c.handheld)
        << (c.steamDeck ? c.steamDeck : "-") << " " << (c.gamepadUi ? c.gamepadUi : "-") << " "
        << c.deviceForm;
}

// A dialog whose window grows by 79 x 54 pixels a point, 632 x 432 at 8 points, as the options
// dialog at 96 DPI: 12 points is the first at 150 %, and the largest that fits is chosen.
PixelSize Linear(int points) { return {79 * points, 54 * points}; }

TEST(HandheldLayout, LargestFontFrom150PercentThatFits) {
  struct Case {
    PixelSize workArea;
    int points;
  } cases[] = {
      {{1280, 800}, 14},   // 1106 x 756 fits, 1185 x 810 does not
      {{1280, 720}, 13},   // the height decides
      {{948, 648}, 12},    // exactly 150 %
      {{947, 800}, 8},     // not even 150 %: as the template is
      {{3840, 2160}, 32},  // at most four times the template's size
  };
  for (const Case& c : cases)
    EXPECT_EQ(HandheldFontPoints(8, Linear, c.workArea), c.points)
        << c.workArea.width << "x" << c.workArea.height;
}

// Font sizes do not scale a dialog evenly: 150 % is reached where the measured size says so.
TEST(HandheldLayout, FirstSizeIsMeasuredNotComputed) {
  auto uneven = [](int points) {
    if (points <= 12) return PixelSize{600 + 10 * (points - 8), 400 + 10 * (points - 8)};  // 12 points: 640
    return PixelSize{900 + 10 * (points - 13), 600 + 10 * (points - 13)};
  };
  EXPECT_EQ(HandheldFontPoints(8, uneven, {905, 605}), 13);
  EXPECT_EQ(HandheldFontPoints(8, uneven, {899, 800}), 8);
}

}  // namespace
