// DialogNavigation.h - where the keyboard's Tab and a list's arrow keys lead in a dialog:
// the next tab stop (wrapping at both ends, as Tab and Shift+Tab do) and a list's next entry
// (stopping at both ends, as the arrow keys do).
//
// Plain logic over a description of the controls, so that the edges are tested on every
// build; the Win32 backend describes the real windows with it (PadDialogActions).
#pragma once

#include <vector>

// One child window of a dialog, in the template's order (the tab order).
struct NavigableControl {
  bool tabStop;  // WS_TABSTOP; labels have none
  bool visible;
  bool enabled;
};

// The index of the control Tab (backwards: Shift+Tab) moves the focus to from control
// `focus`, wrapping around; from -1 (no control focused) the first or last tab stop. Hidden
// and disabled controls are skipped. -1 when the dialog has no control to move to.
int NextTabStop(const std::vector<NavigableControl>& controls, int focus, bool backwards);

// The entry a step (-1 or +1) from `selection` leads to in a list of `count` entries, or -1
// when the step changes nothing: at the first or last entry, in an empty list. From no
// selection (-1) either step leads to the first entry.
int SteppedSelection(int selection, int count, int step);
