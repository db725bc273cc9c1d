#include "platform/ui/DialogNavigation.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

bool Navigable(const NavigableControl& control) {
  return control.tabStop && control.visible && control.enabled;
}

// A box seen along one axis of movement: `near`/`far` along it, `low`/`high` across it; the
// direction of movement is towards larger `near`.
struct AxisView {
  int nearEdge, farEdge, low, high;
};

AxisView Along(const ControlBox& box, ScreenDirection direction) {
  switch (direction) {
    case ScreenDirection::Up:
      return {-box.bottom, -box.top, box.left, box.right};
    case ScreenDirection::Down:
      return {box.top, box.bottom, box.left, box.right};
    case ScreenDirection::Left:
      return {-box.right, -box.left, box.top, box.bottom};
    case ScreenDirection::Right:
      break;
  }
  return {box.left, box.right, box.top, box.bottom};
}

int GapBetween(int lowA, int highA, int lowB, int highB) { return std::max({0, lowB - highA, lowA - highB}); }

}  // namespace

int NextTabStop(const std::vector<NavigableControl>& controls, int focus, bool backwards) {
  const int count = static_cast<int>(controls.size());
  if (count == 0) return -1;
  const int step = backwards ? -1 : 1;
  int index = focus;
  if (index < 0 || index >= count) index = backwards ? 0 : count - 1;  // the step below reaches an end
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step + count) % count;
    if (Navigable(controls[index])) return index;
  }
  return -1;
}

int NearestOnScreen(const std::vector<NavigableControl>& controls, int focus, ScreenDirection direction) {
  if (focus < 0 || focus >= static_cast<int>(controls.size())) return NextTabStop(controls, -1, false);
  const AxisView from = Along(controls[focus].box, direction);
  int best = -1;
  std::tuple<bool, long long, int> bestKey;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (i == focus || !Navigable(controls[i])) continue;
    const AxisView to = Along(controls[i].box, direction);
    // Beyond the focused control: the two may overlap by less than half the thinner one, as
    // neighbouring check boxes and the lists beside their labels do.
    const int overlapAllowed = std::min(from.farEdge - from.nearEdge, to.farEdge - to.nearEdge) / 2;
    if (to.nearEdge < from.farEdge - overlapAllowed) continue;
    const long long gap = std::max(0, to.nearEdge - from.farEdge);
    const long long across = GapBetween(from.low, from.high, to.low, to.high);
    const int centreOffset = std::abs((to.low + to.high) - (from.low + from.high));
    const std::tuple<bool, long long, int> key(across > 0, gap * gap + across * across, centreOffset);
    if (best < 0 || key < bestKey) {
      best = i;
      bestKey = key;
    }
  }
  return best;
}

int SteppedSelection(int selection, int count, int step) {
  if (count <= 0) return -1;
  if (selection < 0 || selection >= count) return 0;
  const int target = selection + step;
  if (target < 0 || target >= count || target == selection) return -1;
  return target;
}
