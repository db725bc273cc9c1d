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
      {"list stopped by the dialog's edge and the room its label can give",
       Row(100, 300, 0),
       3,
       {316, 100, 594, 118}},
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

// A list that still needs room after the 14 free on its right grows left behind its label:
// first into the room the label's text leaves (the label's right edge moves left), then into the
// free space left of the label, up to a gap after the button, which the label moves into.
TEST(TextFit, AListThatStillNeedsRoomGrowsLeftBehindItsLabel) {
  struct Case {
    const char* what;
    int labelText, listText;
    int buttonRight;   // the button left of the label
    RECT label, list;  // as grown; the label's own when it does not change
  } cases[] = {
      {"the label's unused room is enough", 100, 200, 200, {280, 100, 384, 118}, {394, 100, 594, 118}},
      {"then the free space left of the label", 100, 210, 200, {274, 100, 374, 118}, {384, 100, 594, 118}},
      {"the label's text keeps its width", 100, 280, 200, {206, 100, 306, 118}, {316, 100, 594, 118}},
      {"no room in the label, none beside it", 120, 210, 274, {280, 100, 400, 118}, {410, 100, 594, 118}},
  };
  for (const Case& c : cases) {
    std::vector<Box> boxes = Row(c.labelText, c.listText, 0);
    boxes[0].rect.right = c.buttonRight;
    std::vector<Change> changes = ui::fit::Grow(boxes, kClient, kGap);
    const Change* label = Find(changes, 2);
    const RECT shownLabel = label ? label->rect : boxes[1].rect;
    const Change* list = Find(changes, 3);
    ASSERT_NE(list, nullptr) << c.what;
    EXPECT_EQ(shownLabel.left, c.label.left) << c.what;
    EXPECT_EQ(shownLabel.right, c.label.right) << c.what;
    EXPECT_EQ(list->rect.left, c.list.left) << c.what;
    EXPECT_EQ(list->rect.right, c.list.right) << c.what;
  }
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
