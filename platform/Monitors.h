// Monitors.h - the name of the monitor behind a display handle.
//
// Windows: GetMonitorInfoW gives the monitor's device ("\\.\DISPLAY2"), and
// EnumDisplayDevicesW of that device its name ("DELL U2720Q", "Generic PnP
// Monitor"). Native: there are no monitors, so no name is found. On both builds
// a test can install its own lookup (SetNameLookup), as the Direct3D stand-in
// does for the handles its GetAdapterMonitor hands out.
#pragma once

#include "platform/WideChar.h"
#include "platform/Win32Types.h"

namespace Monitors {

// A lookup copies the monitor's name into `name` (capacity units, terminated)
// and answers true, or answers false (name empty) when it has none.
typedef bool (*NameLookup)(HMONITOR monitor, WChar* name, int capacity);

bool Name(HMONITOR monitor, WChar* name, int capacity);

// Makes `lookup` answer every later call (null restores the system's) and
// returns the lookup in place before.
NameLookup SetNameLookup(NameLookup lookup);

// The platform's own lookup.
bool SystemName(HMONITOR monitor, WChar* name, int capacity);

}  // namespace Monitors
