#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>

#include "resources/resource.h"

namespace {

const StringResource kStrings[] = {
#define HALVO_STRING(id, english, german) {id, W(english), W(german)},
#include "resources/Strings.def"
#undef HALVO_STRING
};

}  // namespace

const StringResource* FindStringResource(int id) {
  // Strings.def keeps its lines in id order, so a binary search finds the entry.
  const StringResource* end = std::end(kStrings);
  const StringResource* found =
      std::lower_bound(std::begin(kStrings), end, id,
                       [](const StringResource& entry, int wanted) { return entry.id < wanted; });
  return found != end && found->id == id ? found : nullptr;
}

const StringResource* AllStringResources(int& count) {
  count = static_cast<int>(std::size(kStrings));
  return kStrings;
}
