#include "platform/ui/TextFit.h"

#include <algorithm>

namespace ui::fit {

namespace {

bool SharesRows(const RECT& a, const RECT& b) { return a.top < b.bottom && b.top < a.bottom; }

// The leftmost x a label may reach: a gap right of the nearest control on its left.
int LeftLimit(const std::vector<Box>& boxes, const Box& label, const RECT& client, int gap) {
  int limit = client.left + gap;
  for (const Box& other : boxes)
    if (other.id != label.id && SharesRows(other.rect, label.rect) && other.rect.right <= label.rect.left)
      limit = std::max(limit, static_cast<int>(other.rect.right) + gap);
  return limit;
}

// The rightmost x a list may reach: a gap left of the nearest control on its right.
int RightLimit(const std::vector<Box>& boxes, const Box& list, const RECT& client, int gap) {
  int limit = client.right - gap;
  for (const Box& other : boxes)
    if (other.id != list.id && SharesRows(other.rect, list.rect) && other.rect.left >= list.rect.right)
      limit = std::min(limit, static_cast<int>(other.rect.left) - gap);
  return limit;
}

}  // namespace

std::vector<Change> Grow(const std::vector<Box>& boxes, const RECT& client, int gap) {
  std::vector<Change> changes;
  for (const Box& box : boxes) {
    const int width = box.rect.right - box.rect.left;
    Change change = {box.id, box.rect, 0};
    if (box.kind == Kind::kLabel) {
      if (box.textWidth <= width) continue;
      int wanted = static_cast<int>(box.rect.right) - box.textWidth;
      change.rect.left = std::min(static_cast<int>(box.rect.left), std::max(wanted, LeftLimit(boxes, box, client, gap)));
      if (change.rect.left == box.rect.left) continue;
    } else if (box.kind == Kind::kList) {
      if (box.textWidth > width) {
        int wanted = static_cast<int>(box.rect.left) + box.textWidth;
        change.rect.right = std::max(static_cast<int>(box.rect.right), std::min(wanted, RightLimit(boxes, box, client, gap)));
      }
      const int grownWidth = change.rect.right - change.rect.left;
      if (box.entryWidth > grownWidth) change.droppedWidth = box.entryWidth;
      if (change.rect.right == box.rect.right && change.droppedWidth == 0) continue;
    } else {
      continue;
    }
    changes.push_back(change);
  }
  return changes;
}

}  // namespace ui::fit
