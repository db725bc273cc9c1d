#include "platform/ui/TextFit.h"

#include <algorithm>

namespace ui::fit {

namespace {

bool SharesRows(const RECT& a, const RECT& b) { return a.top < b.bottom && b.top < a.bottom; }
int Width(const RECT& r) { return static_cast<int>(r.right - r.left); }

class Layout {
 public:
  Layout(const std::vector<Box>& boxes, const RECT& client, int gap)
      : boxes_(boxes), client_(client), gap_(gap) {
    for (const Box& box : boxes) rects_.push_back(box.rect);
  }

  // The leftmost x the control at index may reach: a gap right of the nearest control on its left.
  int LeftLimit(size_t index) const {
    int limit = static_cast<int>(client_.left) + gap_;
    for (size_t i = 0; i < rects_.size(); ++i)
      if (i != index && SharesRows(rects_[i], rects_[index]) && rects_[i].right <= rects_[index].left)
        limit = std::max(limit, static_cast<int>(rects_[i].right) + gap_);
    return limit;
  }

  // The rightmost x the control at index may reach: a gap left of the nearest control on its right.
  int RightLimit(size_t index) const {
    int limit = static_cast<int>(client_.right) - gap_;
    for (size_t i = 0; i < rects_.size(); ++i)
      if (i != index && SharesRows(rects_[i], rects_[index]) && rects_[i].left >= rects_[index].right)
        limit = std::min(limit, static_cast<int>(rects_[i].left) - gap_);
    return limit;
  }

  // The label nearest on the left of the control at index, in its rows; -1 for none.
  int LabelBefore(size_t index) const {
    int label = -1;
    for (size_t i = 0; i < rects_.size(); ++i)
      if (boxes_[i].kind == Kind::kLabel && SharesRows(rects_[i], rects_[index]) &&
          rects_[i].right <= rects_[index].left && (label < 0 || rects_[i].right > rects_[label].right))
        label = static_cast<int>(i);
    return label;
  }

  void GrowLabel(size_t index) {
    RECT& r = rects_[index];
    if (boxes_[index].textWidth <= Width(r)) return;
    r.left = std::min(static_cast<int>(r.left),
                      std::max(static_cast<int>(r.right) - boxes_[index].textWidth, LeftLimit(index)));
  }

  // Right first, into what is free; then, where that is not enough, the list grows left behind
  // the label before it: into the room the label's right-aligned text leaves, which the label
  // gives up from its right edge, and then into what is free left of the label, which moves
  // there; their gap is kept.
  void GrowList(size_t index) {
    RECT& r = rects_[index];
    int wanted = boxes_[index].textWidth;
    if (wanted <= Width(r)) return;
    r.right =
        std::max(static_cast<int>(r.right), std::min(static_cast<int>(r.left) + wanted, RightLimit(index)));
    int missing = wanted - Width(r);
    int label = LabelBefore(index);
    if (missing <= 0 || label < 0) return;
    RECT& labelRect = rects_[label];
    const int unused = std::max(0, Width(labelRect) - boxes_[label].textWidth);
    const int freeLeft = std::max(0, static_cast<int>(labelRect.left) - LeftLimit(label));
    const int shift = std::min(missing, unused + freeLeft);
    if (shift <= 0) return;
    labelRect.right -= shift;
    labelRect.left -= std::max(0, shift - unused);
    r.left -= shift;
  }

  std::vector<Change> Changes() const {
    std::vector<Change> changes;
    for (size_t i = 0; i < boxes_.size(); ++i) {
      const Box& box = boxes_[i];
      int dropped = box.kind == Kind::kList && box.entryWidth > Width(rects_[i]) ? box.entryWidth : 0;
      bool moved = rects_[i].left != box.rect.left || rects_[i].right != box.rect.right;
      if (moved || dropped) changes.push_back(Change{box.id, rects_[i], dropped});
    }
    return changes;
  }

 private:
  const std::vector<Box>& boxes_;
  RECT client_;
  int gap_;
  std::vector<RECT> rects_;
};

}  // namespace

std::vector<Change> Grow(const std::vector<Box>& boxes, const RECT& client, int gap) {
  Layout layout(boxes, client, gap);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].kind == Kind::kLabel) layout.GrowLabel(i);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].kind == Kind::kList) layout.GrowList(i);
  return layout.Changes();
}

}  // namespace ui::fit
