// What each pad action does in the options dialog and in message boxes: Start as Enter, B as
// Cancel or a box's only answer, A on a list, the lists' steps and the focus's moves.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/PadDialogCommand.h"

namespace {

using Kind = PadCommand::Kind;

NavigableControl Control(ControlKind kind, int id, int top, int left = 0) {
  NavigableControl control = {true, true, true};
  control.kind = kind;
  control.id = id;
  control.box = {left, top, left + 100, top + 12};
  return control;
}

// A column of a list, a check box and two push buttons, Play (the default) and Cancel.
const int kPlay = 1, kCancelId = 2, kListId = 1001, kCheckId = 1002;
const std::vector<NavigableControl> kDialog = {
    Control(ControlKind::List, kListId, 0), Control(ControlKind::CheckBox, kCheckId, 20),
    Control(ControlKind::PushButton, kPlay, 40), Control(ControlKind::PushButton, kCancelId, 60)};
const int kList = 0, kCheck = 1, kPlayButton = 2, kCancelButton = 3;

TEST(PadDialogCommand, EachActionInTheDialog) {
  struct Case {
    const char* what;
    int focus;
    PadAction action;
    Kind kind;
    int control;  // Focus, StepList, Click
    int id;       // Command
  } cases[] = {
      {"up moves back up", kCheck, PadAction::Up, Kind::Focus, kList, 0},
      {"down moves down", kCheck, PadAction::Down, Kind::Focus, kPlayButton, 0},
      {"up at the top stays", kList, PadAction::Up, Kind::Nothing, -1, 0},
      {"left on a list: its previous entry", kList, PadAction::Left, Kind::StepList, kList, 0},
      {"right on a list: its next entry", kList, PadAction::Right, Kind::StepList, kList, 0},
      {"left beside nothing stays", kCheck, PadAction::Left, Kind::Nothing, -1, 0},
      {"A ticks the check box", kCheck, PadAction::Press, Kind::Click, kCheck, 0},
      {"A presses Cancel", kCancelButton, PadAction::Press, Kind::Click, kCancelButton, 0},
      {"A on a list does nothing", kList, PadAction::Press, Kind::Nothing, -1, 0},
      {"A with no focus: the default", -1, PadAction::Press, Kind::Command, -1, kPlay},
      {"Start on Cancel presses Cancel", kCancelButton, PadAction::Enter, Kind::Click, kCancelButton, 0},
      {"Start on a check box: the default", kCheck, PadAction::Enter, Kind::Command, -1, kPlay},
      {"Start on a list: the default", kList, PadAction::Enter, Kind::Command, -1, kPlay},
      {"B cancels", kCheck, PadAction::Cancel, Kind::Command, -1, kCancelId},
  };
  for (const Case& c : cases) {
    PadCommand command = PadCommandFor(kDialog, c.focus, kPlay, c.action);
    EXPECT_EQ(command.kind, c.kind) << c.what;
    if (c.kind == Kind::Command) {
      EXPECT_EQ(command.id, c.id) << c.what;
    } else if (c.kind != Kind::Nothing) {
      EXPECT_EQ(command.control, c.control) << c.what;
    }
  }
  EXPECT_EQ(PadCommandFor(kDialog, kList, kPlay, PadAction::Left).step, -1);
  EXPECT_EQ(PadCommandFor(kDialog, kList, kPlay, PadAction::Right).step, 1);
}

TEST(PadDialogCommand, DisabledButtonsAreNotPressed) {
  std::vector<NavigableControl> dialog = kDialog;
  dialog[kPlayButton].enabled = false;
  EXPECT_EQ(PadCommandFor(dialog, kCheck, kPlay, PadAction::Enter).kind, Kind::Nothing);
  dialog[kCheck].enabled = false;
  EXPECT_EQ(PadCommandFor(dialog, kCheck, kPlay, PadAction::Press).kind, Kind::Nothing);
}

// B answers a message box as "back": Cancel, else No, else its only button; nothing where no
// answer means that.
TEST(PadDialogCommand, BAnswersMessageBoxes) {
  const NavigableControl text = {false, true, true};
  auto box = [&](std::vector<int> ids) {
    std::vector<NavigableControl> controls = {text};
    int left = 0;
    for (int id : ids) controls.push_back(Control(ControlKind::PushButton, id, 50, left += 110));
    return controls;
  };
  const int kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6;
  struct Case {
    std::vector<int> buttons;
    Kind kind;
    int id;
  } cases[] = {
      {{kButtonOk}, Kind::Command, kButtonOk},  // OK alone
      {{kButtonOk, kButtonCancel}, Kind::Command, kButtonCancel},
      {{kYes, kButtonNo}, Kind::Command, kButtonNo},
      {{kYes, kButtonNo, kButtonCancel}, Kind::Command, kButtonCancel},
      {{kAbort, kRetry, kIgnore}, Kind::Nothing, 0},
      {{}, Kind::Command, kButtonCancel},  // no buttons: Escape's Cancel
  };
  for (const Case& c : cases) {
    PadCommand command = PadCommandFor(box(c.buttons), 1, kButtonOk, PadAction::Cancel);
    EXPECT_EQ(command.kind, c.kind) << c.buttons.size() << " buttons";
    EXPECT_EQ(command.id, c.id) << c.buttons.size() << " buttons";
  }
  // A on a box presses the focused button, its default one unless the pad moved on.
  EXPECT_EQ(PadCommandFor(box({kButtonOk}), 1, kButtonOk, PadAction::Press).kind, Kind::Click);
  EXPECT_EQ(PadCommandFor(box({kYes, kButtonNo}), 1, kYes, PadAction::Right).control, 2);
}

}  // namespace
