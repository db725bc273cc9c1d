// A game controller's states as dialog actions: the stick's dead zone and its hold on a
// direction, repeat while a direction is held, buttons acting once per press.
#include <gtest/gtest.h>

#include <vector>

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

TEST(PadNavigator, EachControlGivesItsAction) {
  struct Case {
    PadState state;
    PadAction action;
  } cases[] = {
      {Buttons(kPadUp), PadAction::Up},       {Buttons(kPadDown), PadAction::Down},
      {Buttons(kPadLeft), PadAction::Left},   {Buttons(kPadRight), PadAction::Right},
      {Stick(0, 20000), PadAction::Up},       {Stick(0, -20000), PadAction::Down},
      {Stick(-20000, 0), PadAction::Left},    {Stick(20000, 0), PadAction::Right},
      {Buttons(kPadA), PadAction::Press},     {Buttons(kPadB), PadAction::Cancel},
      {Buttons(kPadStart), PadAction::Enter},
  };
  for (const Case& c : cases) {
    PadNavigator navigator = AtRest();
    EXPECT_EQ(navigator.Update(c.state, 16), Actions{c.action})
        << "buttons " << c.state.buttons << " stick " << c.state.thumbLX << "," << c.state.thumbLY;
  }
}

TEST(PadNavigator, StickInsideTheDeadZoneDoesNothing) {
  // At rest a worn stick reads up to the dead zone in any direction, diagonals included.
  for (PadState state : {Stick(7849, 0), Stick(0, -7849), Stick(5500, 5500), Stick(-5000, -6000)}) {
    PadNavigator navigator = AtRest();
    EXPECT_EQ(navigator.Update(state, 16), Actions{}) << state.thumbLX << "," << state.thumbLY;
  }
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(7850, 0), 16), Actions{PadAction::Right});
}

TEST(PadNavigator, StickFollowsItsLargerDeflection) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(15000, -16000), 16), Actions{PadAction::Down});
  navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(-16000, 15000), 16), Actions{PadAction::Left});
}

TEST(PadNavigator, HeldDirectionRepeatsAfterHalfASecondTenTimesASecond) {
  PadNavigator navigator = AtRest();
  const PadState down = Buttons(kPadDown);
  EXPECT_EQ(navigator.Update(down, 1000), Actions{PadAction::Down});
  EXPECT_EQ(navigator.Update(down, 1499), Actions{});
  EXPECT_EQ(navigator.Update(down, 1500), Actions{PadAction::Down});
  EXPECT_EQ(navigator.Update(down, 1599), Actions{});
  EXPECT_EQ(navigator.Update(down, 1600), Actions{PadAction::Down});
  // A poll late by several intervals repeats once, not once per missed interval.
  EXPECT_EQ(navigator.Update(down, 2000), Actions{PadAction::Down});
  EXPECT_EQ(navigator.Update(down, 2001), Actions{});
  // Released and pressed again: at once, and the delay starts anew.
  EXPECT_EQ(navigator.Update(PadState(), 3000), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadDown), 3001), Actions{PadAction::Down});
  EXPECT_EQ(navigator.Update(Buttons(kPadDown), 3500), Actions{});
}

// A tap of 300 ms read at 60 Hz moves once, on the stick and on the D-pad.
TEST(PadNavigator, TapOf300MsMakesOneStep) {
  for (PadState held : {Buttons(kPadRight), Stick(0, -30000)}) {
    PadNavigator navigator = AtRest();
    int moves = 0;
    for (std::uint32_t time = 16; time <= 316; time += 16)
      moves += static_cast<int>(navigator.Update(held, time).size());
    moves += static_cast<int>(navigator.Update(PadState(), 332).size());
    EXPECT_EQ(moves, 1) << held.buttons;
  }
}

TEST(PadNavigator, RepeatCountsOnAClockThatWraps) {
  PadNavigator navigator = AtRest();
  const std::uint32_t start = 0xFFFFFF00u;
  EXPECT_EQ(navigator.Update(Buttons(kPadUp), start), Actions{PadAction::Up});
  EXPECT_EQ(navigator.Update(Buttons(kPadUp), start + 100), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadUp), start + 500), Actions{PadAction::Up});
}

// A thumb pushing down-right and wobbling around the diagonal, read every 60 ms for 0.36 s
// (with the polls of 60 Hz in between): one move, then nothing until the repeat would come.
TEST(PadNavigator, StickWobblingAroundADiagonalMovesOnce) {
  for (bool rightFirst : {true, false}) {
    PadNavigator navigator = AtRest();
    Actions all;
    for (std::uint32_t time = 16; time <= 376; time += 4) {
      const bool first = ((time - 16) / 60) % 2 == 0;
      const PadState state = first == rightFirst ? Stick(21000, -19500) : Stick(19500, -21000);
      for (PadAction action : navigator.Update(state, time)) all.push_back(action);
    }
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], rightFirst ? PadAction::Right : PadAction::Down);
  }
}

TEST(PadNavigator, StickKeepsItsDirectionWithinAbout55Degrees) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Stick(30000, 0), 10), Actions{PadAction::Right});
  // 50 degrees below the right: still right, which repeats as it is held.
  EXPECT_EQ(navigator.Update(Stick(19284, -22981), 20), Actions{});
  EXPECT_EQ(navigator.Update(Stick(19284, -22981), 510), Actions{PadAction::Right});
  // 60 degrees: down now, but a switch straight from right waits for the repeat delay.
  EXPECT_EQ(navigator.Update(Stick(15000, -25981), 520), Actions{});
  EXPECT_EQ(navigator.Update(Stick(15000, -25981), 1019), Actions{});
  EXPECT_EQ(navigator.Update(Stick(15000, -25981), 1020), Actions{PadAction::Down});
}

TEST(PadNavigator, DpadDiagonalKeepsTheButtonHeldFirst) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Buttons(kPadRight), 10), Actions{PadAction::Right});
  EXPECT_EQ(navigator.Update(Buttons(kPadRight | kPadDown), 20), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadRight | kPadDown), 510), Actions{PadAction::Right});
  // Right let go with Down still held: down, after the delay.
  EXPECT_EQ(navigator.Update(Buttons(kPadDown), 520), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadDown), 1020), Actions{PadAction::Down});
  // Both pressed in one state: one move.
  navigator = AtRest();
  EXPECT_EQ(navigator.Update(Buttons(kPadUp | kPadLeft), 10).size(), 1u);
}

TEST(PadNavigator, ButtonActsOncePerPress) {
  PadNavigator navigator = AtRest();
  EXPECT_EQ(navigator.Update(Buttons(kPadA), 10), Actions{PadAction::Press});
  EXPECT_EQ(navigator.Update(Buttons(kPadA), 10 + 5000), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadA | kPadB), 5020), Actions{PadAction::Cancel});
  EXPECT_EQ(navigator.Update(PadState(), 5030), Actions{});
  EXPECT_EQ(navigator.Update(Buttons(kPadA | kPadDown), 5040), (Actions{PadAction::Down, PadAction::Press}));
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

}  // namespace
