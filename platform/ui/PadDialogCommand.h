// PadDialogCommand.h - what a pad's action does in a dialog or message box, decided from a
// description of its controls (DialogNavigation.h): the keyboard's equivalent, with the focus
// following the screen.
//
//   Up, Down      the focus to the nearest control above or below
//   Left, Right   on a list its previous or next entry, as the arrow keys; elsewhere the focus
//                 to the nearest control on that side
//   Press (A)     the focused button or check box, as Space; on a list nothing; with no control
//                 focused, the default button
//   Cancel (B)    Cancel, else No, else the only button (a box with OK alone); Escape's Cancel
//                 when the window has no buttons
//   Enter (Start) the focused push button, else the default button, as Enter
//
// Plain logic, the same on every build; PadDialogActions carries the command out on real
// windows.
#pragma once

#include <vector>

#include "platform/ui/DialogNavigation.h"
#include "platform/ui/PadNavigator.h"

struct PadCommand {
  enum class Kind {
    Nothing,
    Focus,     // the focus to `control`
    StepList,  // list `control` to its entry `step` (-1, +1) away, with a player's notification
    Click,     // button `control` clicked, as Space does
    Command,   // the dialog told that button `id` was pressed (BN_CLICKED), as Enter and Escape do
  };
  Kind kind = Kind::Nothing;
  int control = -1;
  int step = 0;
  int id = 0;
};

// The button ids the dialog framework and message boxes use.
const int kButtonOk = 1, kButtonCancel = 2, kButtonNo = 7;

// The command for action in a window whose controls are `controls`, `focus` the focused one's
// index (-1 when none of them has the focus) and defaultId the id of its default button.
PadCommand PadCommandFor(const std::vector<NavigableControl>& controls, int focus, int defaultId,
                         PadAction action);
