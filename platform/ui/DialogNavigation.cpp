#include "platform/ui/DialogNavigation.h"

int NextTabStop(const std::vector<NavigableControl>& controls, int focus, bool backwards) {
  const int count = static_cast<int>(controls.size());
  if (count == 0) return -1;
  const int step = backwards ? -1 : 1;
  int index = focus;
  if (index < 0 || index >= count) index = backwards ? 0 : count - 1;  // the step below reaches an end
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step + count) % count;
    const NavigableControl& control = controls[index];
    if (control.tabStop && control.visible && control.enabled) return index;
  }
  return -1;
}

int SteppedSelection(int selection, int count, int step) {
  if (count <= 0) return -1;
  if (selection < 0 || selection >= count) return 0;
  const int target = selection + step;
  if (target < 0 || target >= count || target == selection) return -1;
  return target;
}
