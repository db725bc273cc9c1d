// The monitor's name through its display device: GetMonitorInfoW, then EnumDisplayDevicesW.
#include "platform/Monitors.h"

#include <windows.h>

namespace Monitors {

bool SystemName(HMONITOR monitor, WChar* name, int capacity) {
  if (capacity <= 0) return false;
  name[0] = 0;
  MONITORINFOEXW info = {};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return false;
  // Device 0 of the adapter's output is the monitor attached to it.
  DISPLAY_DEVICEW device = {};
  device.cb = sizeof(device);
  if (!EnumDisplayDevicesW(info.szDevice, 0, &device, 0) || device.DeviceString[0] == 0) return false;
  lstrcpynW(name, device.DeviceString, capacity);
  return true;
}

}  // namespace Monitors
