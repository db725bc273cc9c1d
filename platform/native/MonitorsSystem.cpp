// Natively no monitor has a name: the Direct3D layer here is the tests' stand-in.
#include "platform/Monitors.h"

namespace Monitors {

bool SystemName(HMONITOR, WChar* name, int capacity) {
  if (capacity > 0) name[0] = 0;
  return false;
}

}  // namespace Monitors
