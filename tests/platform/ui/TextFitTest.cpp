// Where a control whose text does not fit grows: a label to the left, a list to the right and
// its drop-down to the widest entry, each only as far as the free space beside it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/TextFit.h"

namespace {

using ui::fit::Box;
using ui::fit::Change;
using ui::fit::Kind;

const RECT kClient = {0, 0, 600, 400};
const int kGap = 6;

// A row as the options dialog has them: a button far left, a label, then a list.
std::vector<Box> Row(int labelText, int listText, int listEntries) {
  return {
      {1, Kind::kOther, {10, 100, 200, 130}, 0, 0},
      {2, Kind::kLabel, {280, 100, 400, 118}, labelText, 0},
      {3, Kind::kList, {410, 100, 580, 118}, listText, listEntries},
  };
}

const Change* Find(const std::vector<Change>& changes, int id) {
  for (const Change& change : changes)
    if (change.id == id) return &change;
  return nullptr;
}

TEST(TextFit, TextsThatFitChangeNothing) {
  EXPECT_TRUE(ui::fit::Grow(Row(120, 170, 170), kClient, kGap).empty());
}

TEST(TextFit, ALabelGrowsLeftKeepingItsRightEdge) {
  std::vector<Change> changes = ui::fit::Grow(Row(150, 100, 0), kClient, kGap);
  const Change* label = Find(changes, 2);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect.left, 250);
  EXPECT_EQ(label->rect.right, 400);
  EXPECT_EQ(label->rect.top, 100);
  EXPECT_EQ(label->rect.bottom, 118);
  EXPECT_EQ(Find(changes, 3), nullptr);
}

// The edge cases of free space: a control in the same rows stops the growth a gap before it,
// one in other rows does not, and the dialog's edge stops it a gap inside.
TEST(TextFit, GrowthEndsAGapBeforeWhatIsBeside) {
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    int id;
    RECT grown;
  } cases[] = {
      {"label stopped by the button in its rows", Row(400, 100, 0), 2, {206, 100, 400, 118}},
      {"label passes a button in other rows",
       {{1, Kind::kOther, {10, 50, 200, 99}, 0, 0}, {2, Kind::kLabel, {280, 100, 400, 118}, 300, 0}},
       2,
       {100, 100, 400, 118}},
      {"label stopped by the dialog's edge",
       {{2, Kind::kLabel, {280, 100, 400, 118}, 500, 0}},
       2,
       {kGap, 100, 400, 118}},
      {"list stopped by the dialog's edge and its label's free space",
       Row(100, 300, 0),
       3,
       {336, 100, 594, 118}},
      {"list grows to its text", Row(100, 180, 0), 3, {410, 100, 590, 118}},
      {"list stopped by a control on its right",
       {{3, Kind::kList, {410, 100, 500, 118}, 150, 0}, {4, Kind::kOther, {520, 110, 560, 140}, 0, 0}},
       3,
       {410, 100, 514, 118}},
  };
  for (const Case& c : cases) {
    std::vector<Change> changes = ui::fit::Grow(c.boxes, kClient, kGap);
    const Change* change = Find(changes, c.id);
    ASSERT_NE(change, nullptr) << c.what;
    EXPECT_EQ(change->rect.left, c.grown.left) << c.what;
    EXPECT_EQ(change->rect.right, c.grown.right) << c.what;
    EXPECT_EQ(change->rect.top, c.grown.top) << c.what;
    EXPECT_EQ(change->rect.bottom, c.grown.bottom) << c.what;
  }
}

// The list needs 40 more than the 14 free on its right: its label moves left by the rest, up to a
// gap after the button, and the list follows it.
TEST(TextFit, AListThatStillNeedsRoomTakesItsLabelAlong) {
  std::vector<Change> changes = ui::fit::Grow(Row(100, 210, 0), kClient, kGap);
  const Change* label = Find(changes, 2);
  const Change* list = Find(changes, 3);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->rect.right, 594);
  EXPECT_EQ(list->rect.left, 384);
  EXPECT_EQ(label->rect.left, 254);
  EXPECT_EQ(label->rect.right, 374);
  // Where the label has no free space beside it, the list keeps its left edge.
  std::vector<Box> boxes = Row(100, 210, 0);
  boxes[0].rect.right = 274;
  changes = ui::fit::Grow(boxes, kClient, kGap);
  EXPECT_EQ(Find(changes, 2), nullptr);
  ASSERT_NE(Find(changes, 3), nullptr);
  EXPECT_EQ(Find(changes, 3)->rect.left, 410);
}

TEST(TextFit, ADropDownWidensToItsWidestEntryBeyondTheList) {
  // The list itself grows to 258 (from a gap after the button to the dialog's edge); the
  // entries need 320.
  std::vector<Change> changes = ui::fit::Grow(Row(100, 300, 320), kClient, kGap);
  const Change* list = Find(changes, 3);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->droppedWidth, 320);
  // A drop-down that the list's own width holds stays as it is.
  changes = ui::fit::Grow(Row(100, 100, 160), kClient, kGap);
  EXPECT_TRUE(changes.empty());
}

TEST(TextFit, NothingShrinksWhenNoSpaceIsFree) {
  std::vector<Box> boxes = {{1, Kind::kOther, {250, 100, 278, 118}, 0, 0},
                            {2, Kind::kLabel, {280, 100, 400, 118}, 300, 0}};
  EXPECT_TRUE(ui::fit::Grow(boxes, kClient, kGap).empty());
}

}  // namespace
