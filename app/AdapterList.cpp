// The adapter combo box: one entry per Direct3D adapter, the default adapter's marked "*".
#include <vector>

#include "app/OptionsDlg.h"
#include "gfx/VRK_Gfx.h"
#include "platform/WideText.h"

namespace {

bool SameText(const wString& a, const wString& b) { return WideCompare(a.GetText(), b.GetText()) == 0; }

// An adapter's description; where another adapter has the same one (two monitors of one graphics
// card), also its monitor: the monitor's name when no other monitor of that card shares it, else
// "Monitor" and the adapter's number counted from 1.
wString AdapterEntryText(const std::vector<wString>& names, const std::vector<wString>& monitors, int adapter,
                         const wString& onMonitor, const wString& monitorNumber) {
  bool sharedName = false, sharedMonitor = monitors[adapter].GetLength() == 0;
  for (size_t other = 0; other < names.size(); ++other) {
    if ((int)other == adapter || !SameText(names[other], names[adapter])) continue;
    sharedName = true;
    sharedMonitor = sharedMonitor || SameText(monitors[other], monitors[adapter]);
  }
  if (!sharedName) return names[adapter];
  wString monitor = monitors[adapter];
  if (sharedMonitor) monitor.Format(monitorNumber.GetText(), adapter + 1);
  wString text;
  text.Format(onMonitor.GetText(), names[adapter].GetText(), monitor.GetText());
  return text;
}

}  // namespace

void COptionsDlg::FillAdapterList() {
  const int count = (int)g_Gfx->m_D3D->GetAdapterCount();
  std::vector<wString> names, monitors;
  for (int i = 0; i < count; ++i) {
    names.push_back(g_Gfx->GetAdapterName(i));
    monitors.push_back(g_Gfx->GetAdapterMonitorName(i));
  }
  const wString onMonitor = LoadResourceString(IDS_ADAPTER_ON_MONITOR);
  const wString monitorNumber = LoadResourceString(IDS_MONITOR_NUMBER);
  // Adapter 0 is the default adapter; its entry is marked like the other defaults.
  wString first;
  first.FormatNarrow("*%S", count > 0
                                ? AdapterEntryText(names, monitors, 0, onMonitor, monitorNumber).GetText()
                                : g_Gfx->GetAdapterName(0).GetText());
  m_Adapter.InsertString(0, first.GetText());
  for (int i = 1; i < count; ++i)
    m_Adapter.InsertString(i, AdapterEntryText(names, monitors, i, onMonitor, monitorNumber).GetText());
}
