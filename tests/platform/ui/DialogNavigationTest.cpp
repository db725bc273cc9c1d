// Where Tab, a list's arrow keys and a direction on the screen lead in a dialog: the edges of the
// tab order and of a list, and the neighbours of every control of the options dialog.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/DialogNavigation.h"

namespace {

// A label, a list, a label, a list, a check box, a hidden button, a disabled one, a button.
const NavigableControl kLabel = {false, true, true}, kStop = {true, true, true},
                       kHidden = {true, false, true}, kDisabled = {true, true, false};

TEST(DialogNavigation, TabSkipsLabelsHiddenAndDisabledControlsAndWraps) {
  const std::vector<NavigableControl> dialog = {kLabel, kStop,   kLabel,    kStop,
                                                kStop,  kHidden, kDisabled, kStop};
  struct Case {
    int focus;
    bool backwards;
    int next;
  } cases[] = {
      {1, false, 3},  {3, false, 4}, {4, false, 7},  // over a label, and over hidden and disabled controls
      {7, false, 1},                                 // past the last, the first tab stop after a label
      {1, true, 7},                                  // before the first, the last
      {7, true, 4},   {3, true, 1},  {0, false, 1},  // from a label (clicked), on from there
      {-1, false, 1}, {-1, true, 7},                 // no focus: the first or the last
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextTabStop(dialog, c.focus, c.backwards), c.next) << c.focus << (c.backwards ? " back" : "");
}

TEST(DialogNavigation, TabStaysOnTheOnlyTabStopAndFindsNoneWithout) {
  EXPECT_EQ(NextTabStop({kLabel, kStop}, 1, false), 1);  // a message box's one button
  EXPECT_EQ(NextTabStop({kLabel, kStop}, 1, true), 1);
  EXPECT_EQ(NextTabStop({kLabel, kHidden, kDisabled}, 0, false), -1);
  EXPECT_EQ(NextTabStop({}, -1, false), -1);
}

TEST(DialogNavigation, ListStepStopsAtItsFirstAndLastEntry) {
  struct Case {
    int selection, count, step, target;
  } cases[] = {
      {2, 5, 1, 3},   {2, 5, -1, 1},   // inside
      {0, 5, -1, -1}, {4, 5, 1, -1},   // at the first and the last entry: nothing, no notification
      {0, 5, 1, 1},   {4, 5, -1, 3},   // away from the edges
      {0, 1, 1, -1},  {0, 1, -1, -1},  // one entry
      {-1, 5, 1, 0},  {-1, 5, -1, 0},  // no selection: the first entry
      {-1, 0, 1, -1}, {0, 0, -1, -1},  // empty
  };
  for (const Case& c : cases)
    EXPECT_EQ(SteppedSelection(c.selection, c.count, c.step), c.target)
        << c.selection << " of " << c.count << " step " << c.step;
}

// The options dialog's controls in its template's order, with their boxes in dialog units (x, y,
// width, height as the template gives them). Labels have no tab stop.
struct Placed {
  const char* name;
  bool tabStop;
  int x, y, cx, cy;
};
const Placed kOptionsDialog[] = {
    {"adapter label", false, 185, 42, 84, 13},
    {"adapter", true, 275, 42, 132, 12},
    {"resolution label", false, 185, 60, 84, 12},
    {"resolution", true, 275, 60, 132, 12},
    {"windowed", true, 275, 78, 132, 12},
    {"vsync", true, 275, 90, 132, 12},
    {"shadows label", false, 185, 104, 84, 12},
    {"shadows", true, 275, 104, 132, 12},
    {"effects label", false, 185, 121, 84, 12},
    {"effects", true, 275, 121, 132, 12},
    {"no post", true, 275, 145, 132, 12},
    {"vertex label", false, 185, 175, 84, 12},
    {"vertex", true, 275, 175, 132, 12},
    {"ff label", false, 185, 194, 84, 12},
    {"ff", true, 275, 193, 132, 12},
    {"sound label", false, 185, 211, 84, 12},
    {"sound", true, 275, 211, 132, 12},
    {"save and play", true, 32, 128, 129, 30},
    {"save and quit", true, 41, 162, 108, 18},
    {"cancel", true, 41, 184, 108, 18},
    {"subtitles", true, 275, 229, 132, 12},
    {"disable videos", true, 275, 241, 132, 12},
    {"language label", false, 186, 6, 84, 13},
    {"language", true, 275, 7, 132, 12},
    {"best performance", true, 7, 59, 172, 23},
    {"highest quality", true, 7, 27, 172, 23},
};

class OptionsDialogScreen : public ::testing::Test {
 protected:
  OptionsDialogScreen() {
    for (const Placed& placed : kOptionsDialog) {
      NavigableControl control = {placed.tabStop, true, true};
      control.box = {placed.x, placed.y, placed.x + placed.cx, placed.y + placed.cy};
      m_Controls.push_back(control);
    }
  }

  // The name of the control direction leads to from the one named from, "-" for none.
  std::string From(const std::string& from, ScreenDirection direction) const {
    int index = -1;
    for (size_t i = 0; i < m_Controls.size(); ++i)
      if (from == kOptionsDialog[i].name) index = static_cast<int>(i);
    EXPECT_GE(index, 0) << from;
    int target = NearestOnScreen(m_Controls, index, direction);
    return target < 0 ? "-" : kOptionsDialog[target].name;
  }

  std::vector<NavigableControl> m_Controls;
};

// Up and down reach what the screen puts above and below, in the column first: the right
// column top to bottom, the buttons on the left top to bottom, and from the left column's ends
// across to the right column.
TEST_F(OptionsDialogScreen, UpAndDownFollowTheColumns) {
  struct Case {
    const char* from;
    const char* up;
    const char* down;
  } cases[] = {
      {"language", "-", "adapter"},
      {"adapter", "language", "resolution"},
      {"resolution", "adapter", "windowed"},
      {"windowed", "resolution", "vsync"},
      {"vsync", "windowed", "shadows"},
      {"shadows", "vsync", "effects"},
      {"effects", "shadows", "no post"},
      {"no post", "effects", "vertex"},
      {"vertex", "no post", "ff"},
      {"ff", "vertex", "sound"},
      {"sound", "ff", "subtitles"},
      {"subtitles", "sound", "disable videos"},
      {"disable videos", "subtitles", "-"},
      {"highest quality", "language", "best performance"},
      {"best performance", "highest quality", "save and play"},
      {"save and play", "best performance", "save and quit"},
      {"save and quit", "save and play", "cancel"},
      {"cancel", "save and quit", "sound"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(From(c.from, ScreenDirection::Up), c.up) << "up from " << c.from;
    EXPECT_EQ(From(c.from, ScreenDirection::Down), c.down) << "down from " << c.from;
  }
}

// Left and right cross between the columns to the control in the same row, else the nearest.
TEST_F(OptionsDialogScreen, LeftAndRightCrossToTheNearestControl) {
  struct Case {
    const char* from;
    ScreenDirection direction;
    const char* to;
  } cases[] = {
      {"windowed", ScreenDirection::Left, "best performance"},
      {"vsync", ScreenDirection::Left, "best performance"},
      {"subtitles", ScreenDirection::Left, "cancel"},
      {"best performance", ScreenDirection::Right, "resolution"},
      {"cancel", ScreenDirection::Right, "ff"},
      {"save and play", ScreenDirection::Right, "no post"},
      {"highest quality", ScreenDirection::Left, "-"},
      {"windowed", ScreenDirection::Right, "-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(From(c.from, c.direction), c.to) << c.from << " " << static_cast<int>(c.direction);
}

TEST(DialogNavigation, ScreenStepSkipsWhatCannotTakeTheFocus) {
  NavigableControl top = kStop, hidden = kHidden, disabled = kDisabled, label = kLabel, bottom = kStop;
  top.box = {0, 0, 10, 10};
  hidden.box = {0, 20, 10, 30};
  disabled.box = {0, 40, 10, 50};
  label.box = {0, 60, 10, 70};
  bottom.box = {0, 80, 10, 90};
  const std::vector<NavigableControl> column = {top, hidden, disabled, label, bottom};
  EXPECT_EQ(NearestOnScreen(column, 0, ScreenDirection::Down), 4);
  EXPECT_EQ(NearestOnScreen(column, 4, ScreenDirection::Up), 0);
  EXPECT_EQ(NearestOnScreen(column, -1, ScreenDirection::Up), 0);  // no focus: the first tab stop
  EXPECT_EQ(NearestOnScreen({}, -1, ScreenDirection::Down), -1);
}

// A control far below in the same column comes before a nearer one beside the column; with none
// in the column, the nearer one.
TEST(DialogNavigation, ScreenStepPrefersTheColumn) {
  NavigableControl focused = kStop, farBelow = kStop, besideBelow = kStop;
  focused.box = {0, 0, 100, 10};
  farBelow.box = {0, 100, 100, 110};
  besideBelow.box = {110, 15, 200, 25};
  EXPECT_EQ(NearestOnScreen({focused, farBelow, besideBelow}, 0, ScreenDirection::Down), 1);
  EXPECT_EQ(NearestOnScreen({focused, besideBelow}, 0, ScreenDirection::Down), 1);
  EXPECT_EQ(NearestOnScreen({focused, farBelow, besideBelow}, 2, ScreenDirection::Up), 0);
}

// Boxes that overlap a little, as rounding to pixels can make neighbours do, are still above and
// below each other; one that overlaps by more than half is beside.
TEST(DialogNavigation, ScreenStepPassesASmallOverlap) {
  NavigableControl upper = kStop, lower = kStop;
  upper.box = {0, 0, 100, 12};
  lower.box = {0, 10, 100, 22};
  EXPECT_EQ(NearestOnScreen({upper, lower}, 0, ScreenDirection::Down), 1);
  EXPECT_EQ(NearestOnScreen({upper, lower}, 1, ScreenDirection::Up), 0);
  lower.box = {0, 5, 100, 17};
  EXPECT_EQ(NearestOnScreen({upper, lower}, 0, ScreenDirection::Down), -1);
}

}  // namespace
