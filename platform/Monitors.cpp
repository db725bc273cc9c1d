// Dispatch to the installed monitor-name lookup, or to the platform's own.
#include "platform/Monitors.h"

namespace Monitors {

namespace {
NameLookup g_InstalledLookup = nullptr;
}  // namespace

bool Name(HMONITOR monitor, WChar* name, int capacity) {
  if (capacity <= 0) return false;
  name[0] = 0;
  if (!monitor) return false;
  return (g_InstalledLookup ? g_InstalledLookup : SystemName)(monitor, name, capacity);
}

NameLookup SetNameLookup(NameLookup lookup) {
  NameLookup previous = g_InstalledLookup;
  g_InstalledLookup = lookup;
  return previous;
}

}  // namespace Monitors
