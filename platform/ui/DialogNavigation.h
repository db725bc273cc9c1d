// DialogNavigation.h - where the keyboard's Tab and a list's arrow keys lead in a dialog (the
// next tab stop, wrapping at both ends as Tab and Shift+Tab do; a list's next entry, stopping at
// both ends as the arrow keys do), and where a direction on the screen leads (the nearest
// control above, below, left or right).
//
// Plain logic over a description of the controls, so that the edges are tested on every
// build; the Win32 backend describes the real windows with it (PadDialogActions).
#pragma once

#include <vector>

// A control's place in its dialog, in any one unit (pixels, dialog units).
struct ControlBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

enum class ControlKind { Other, PushButton, CheckBox, List };

// One child window of a dialog, in the template's order (the tab order).
struct NavigableControl {
  bool tabStop;  // WS_TABSTOP; labels have none
  bool visible;
  bool enabled;
  ControlBox box = {};
  ControlKind kind = ControlKind::Other;
  int id = 0;
};

// The index of the control Tab (backwards: Shift+Tab) moves the focus to from control
// `focus`, wrapping around; from -1 (no control focused) the first or last tab stop. Hidden
// and disabled controls are skipped. -1 when the dialog has no control to move to.
int NextTabStop(const std::vector<NavigableControl>& controls, int focus, bool backwards);

enum class ScreenDirection { Up, Down, Left, Right };

// The index of the tab stop nearest to control `focus` in direction on the screen, -1 when
// there is none (no wrapping). Controls in the same column (for Up and Down) or row (Left and
// Right) come first, nearest edge first; then the nearest of the others, by the gaps between
// the boxes. From -1 (no control focused) the first tab stop.
int NearestOnScreen(const std::vector<NavigableControl>& controls, int focus, ScreenDirection direction);

// The entry a step (-1 or +1) from `selection` leads to in a list of `count` entries, or -1
// when the step changes nothing: at the first or last entry, in an empty list. From no
// selection (-1) either step leads to the first entry.
int SteppedSelection(int selection, int count, int step);
