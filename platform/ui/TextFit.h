// TextFit.h - ui::fit::Grow, where a control whose text is wider than the control grows at run
// time: a label to the left, a list's drop-down to its widest entry and the list itself to the
// right, each only into free space.
//
// The template's rectangles are the starting point: a label grows keeping its right edge (its
// text is right-aligned against the list beside it), a list keeping its left edge. Where the
// free space right of a list is not enough, the list grows left behind the label before it:
// into the room the label's text leaves in it (the label gives it up from its right edge, never
// below its text's width), then into the free space left of the label, which moves there; the
// gap between them is kept.
// Free space ends a gap before the nearest control that shares some of the grown control's
// rows, or a gap inside the dialog's client area. Pure logic, in pixels: the backend measures
// and moves.
#pragma once

#include <vector>

#include "platform/ui/WindowDefs.h"

namespace ui::fit {

enum class Kind { kLabel, kList, kOther };

struct Box {
  int id;
  Kind kind;
  RECT rect;       // in the dialog's client area
  int textWidth;   // pixels the control needs for its widest text, with what it draws beside it
  int entryWidth;  // lists: pixels the drop-down needs for its widest entry; 0 otherwise
};

struct Change {
  int id;
  RECT rect;         // the grown rectangle; the starting one when the text fits or nothing is free
  int droppedWidth;  // lists: the drop-down's width (never below the list's own); 0 otherwise
};

// One change per label and list whose rectangle or drop-down has to grow, in the boxes' order.
std::vector<Change> Grow(const std::vector<Box>& boxes, const RECT& client, int gap);

}  // namespace ui::fit
