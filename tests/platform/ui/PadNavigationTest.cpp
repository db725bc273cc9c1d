// A game controller's states as the keyboard's dialog actions: the stick's dead zone, repeat
// while a direction is held, buttons acting once per press; and where Tab and a list's arrow
// keys lead at the edges of the tab order and of a list.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/DialogNavigation.h"
#include "platform/ui/PadNavigator.h"

namespace {

using Actions = std::vector<PadAction>;

PadState Buttons(std::uint16_t buttons) {
  PadState state;
  state.buttons = buttons;
  return state;
}

PadState Stick(int x, int y) {
  PadState state;
  state.thumbLX = static_cast<std::int16_t>(x);
  state.thumbLY = static_cast<std::int16_t>(y);
  return state;
}

// A navigator that has seen the pad at rest at time 0.
PadNavigator AtRest() {
  PadNavigator navigator;
  navigator.Update(PadState(), 0);
  return navigator;
}

TEST(PadNavigator, EachControlGivesItsKeyboardAction) {
  struct Case {
    PadState state;
    PadAction action;
  } cases[] = {
      {Buttons(kPadUp), PadAction::FocusPrevious},
      {Buttons(kPadDown), PadAction::FocusNext},
      {Buttons(kPadLeft), PadAction::SelectPrevious},
      {Buttons(kPadRight), PadAction::SelectNext},
      {Stick(0, 20000), PadAction::FocusPrevious},
      {Stick(0, -20000), PadAction::FocusNext},
      {Stick(-20000, 0), PadAction::SelectPrevious},
      {Stick(20000, 0), PadAction::SelectNext},
      {Buttons(kPadA), PadAction::Press},
      {Buttons(kPadB), PadAction::Cancel},
      {Buttons(kPadStart), PadAction::Default},
  };
  for (const Case& c : cases) {
    PadNavigator navigator = AtRest();
    EXPECT_EQ(navigator.Update(c.state, 16), Actions{c.action}) << "buttons " << c.state.buttons;
  }
}

TEST(PadNavigator, StickInsideTheDeadZoneDoesNothing) {
  // At rest a worn stick reads up to the dead zone in any direction, diagonals included.
  for (PadState state : {Stick(7849, 0), Stick(0, -7849), Stick(5500, 5500), Stick(-5000, -6000)}) {
    PadNavigator navigator = AtRest();
    EXPECT_EQ(navigator.Update(state, 16), Actions{}) << state.thumbLX << "," << state.thumbLY;
  }
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(7850, 0), 16), Actions{PadAction::SelectNext});
}

TEST(PadNavigator, StickFollowsItsLargerDeflection) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(15000, -16000), 16), Actions{PadAction::FocusNext});
  navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(-16000, 15000), 16), Actions{PadAction::SelectPrevious});
}

TEST(PadNavigator, HeldDirectionRepeatsAfterTheDelay) {
  const std::uint32_t delay = PadNavigator::kRepeatDelayMs, interval = PadNavigator::kRepeatIntervalMs;
  PadNavigator navigator = AtRest();
  const PadState down = Buttons(kPadDown);
  EXPECT_EQ(navigator.Update(down, 1000), Actions{PadAction::FocusNext});
  EXPECT_EQ(navigator.Update(down, 1000 + delay - 1), Actions{});
  EXPECT_EQ(navigator.Update(down, 1000 + delay), Actions{PadAction::FocusNext});
  EXPECT_EQ(navigator.Update(down, 1000 + delay + interval - 1), Actions{});
  EXPECT_EQ(navigator.Update(down, 1000 + delay + interval), Actions{PadAction::FocusNext});
  // A poll late by several intervals repeats once, not once per missed interval.
  EXPECT_EQ(navigator.Update(down, 1000 + delay + 5 * interval), Actions{PadAction::FocusNext});
  EXPECT_EQ(navigator.Update(down, 1000 + delay + 5 * interval + 1), Actions{});
  // Released and pressed again: at once, and the delay starts anew.
  EXPECT_EQ(navigator.Update(PadState(), 3000), Actions{});
  EXPECT_EQ(navigator.Update(down, 3001), Actions{PadAction::FocusNext});
  EXPECT_EQ(navigator.Update(down, 3001 + delay - 1), Actions{});
}

TEST(PadNavigator, RepeatCountsOnAClockThatWraps) {
  PadNavigator navigator = AtRest();
  const std::uint32_t start = 0xFFFFFF00u;
  EXPECT_EQ(navigator.Update(Buttons(kPadUp), start), Actions{PadAction::FocusPrevious});
  EXPECT_EQ(navigator.Update(Buttons(kPadUp), start + 100), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadUp), start + PadNavigator::kRepeatDelayMs),
            Actions{PadAction::FocusPrevious});
}

TEST(PadNavigator, NewDirectionActsAtOnce) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Buttons(kPadDown), 10), Actions{PadAction::FocusNext});
  EXPECT_EQ(navigator.Update(Stick(30000, 0), 20), Actions{PadAction::SelectNext});
  EXPECT_EQ(navigator.Update(Stick(30000, 0), 30), Actions{});
}

TEST(PadNavigator, ButtonActsOncePerPress) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Buttons(kPadA), 10), Actions{PadAction::Press});
  EXPECT_EQ(navigator.Update(Buttons(kPadA), 10 + 5000), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadA | kPadB), 5020), Actions{PadAction::Cancel});
  EXPECT_EQ(navigator.Update(PadState(), 5030), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadA | kPadDown), 5040),
            (Actions{PadAction::FocusNext, PadAction::Press}));
}

TEST(PadNavigator, WhatIsHeldAtTheFirstStateDoesNothing) {
  // A pad connected, or a dialog coming to the front, with buttons already down.
  PadNavigator navigator;
  const PadState held = Buttons(kPadA | kPadStart | kPadDown);
  EXPECT_EQ(navigator.Update(held, 0), Actions{});
  EXPECT_EQ(navigator.Update(held, 2000), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadDown), 2010), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadA), 2020), Actions{PadAction::Press});

  navigator.Reset();
  EXPECT_EQ(navigator.Update(Buttons(kPadB), 3000), Actions{});
  EXPECT_EQ(navigator.Update(PadState(), 3010), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadB), 3020), Actions{PadAction::Cancel});
}

// The options dialog's order: a label, a list, a label, a list, a check box, a hidden button,
// a disabled one, a button.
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

}  // namespace
