// The adapter and resolution combo boxes, and the display modes behind the resolution entries.
#include "app/OptionsDlg.h"
#include "app/ResolutionModes.h"
#include "gfx/VRK_Gfx.h"

namespace {

void AppendMode(const D3DDISPLAYMODE& mode) { *g_ResolutionModes.GetByNr(g_ResolutionModes.New()) = mode; }

}  // namespace

void COptionsDlg::FillAdapterList() {
  int count = (int)g_Gfx->m_D3D->GetAdapterCount();
  // Adapter 0 is the default adapter; its entry is marked like the other defaults.
  wString first;
  first.FormatNarrow("*%S", g_Gfx->GetAdapterName(0).GetText());
  m_Adapter.InsertString(0, first.GetText());
  for (int i = 1; i < count; ++i) m_Adapter.InsertString(i, g_Gfx->GetAdapterName(i).GetText());
}

void COptionsDlg::InsertModeEntries(DisplayModeList& modes, int firstIndex, int formatId) {
  wString format = LoadResourceString(formatId);
  for (int i = 0; i < modes.GetCount(); ++i) AppendMode(*modes.Get(i));
  // Inserting from the last to the first at one index leaves the entries ascending.
  for (int i = modes.GetCount() - 1; i >= 0; --i) {
    const D3DDISPLAYMODE& mode = *modes.Get(i);
    wString text;
    text.Format(format.GetText(), (int)mode.Width, (int)mode.Height, (int)mode.RefreshRate);
    m_Resolution.InsertString(firstIndex, text.GetText());
  }
}

void COptionsDlg::FillResolutionList() {
  g_ResolutionModes.DeleteAll();
  for (int count = m_Resolution.GetCount(); count > 0; --count) m_Resolution.DeleteString(0);

  int adapter = m_Adapter.GetCurSel();
  if (adapter >= (int)g_Gfx->m_D3D->GetAdapterCount()) g_Gfx->Error("Wrong adapter selected: %i", adapter);
  g_Gfx->m_Adapter = adapter;

  DisplayModeList modes;
  g_Gfx->GetDisplayModes(modes, D3DFMT_X8R8G8B8, kMinimumHeight32Bit);
  int count32 = modes.GetCount();

  D3DDISPLAYMODE defaultMode;
  defaultMode.Width = (UINT)-1;
  defaultMode.Height = (UINT)-1;
  defaultMode.RefreshRate = 0;
  defaultMode.Format = count32 > 0 ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5;
  AppendMode(defaultMode);
  InsertFromResource(m_Resolution, 0, IDS_MODE_DEFAULT);

  InsertModeEntries(modes, 1, IDS_MODE_32BIT);

  g_Gfx->GetDisplayModes(modes, D3DFMT_R5G6B5, kMinimumHeight16Bit);
  InsertModeEntries(modes, count32 + 1, IDS_MODE_16BIT);

  m_Resolution.SetCurSel(0);
  if (g_SelectedMode.Width != (UINT)-1 && g_SelectedMode.Height != (UINT)-1 &&
      g_ResolutionModes.GetCount() > 0) {
    for (int k = g_ResolutionModes.GetCount() - 1; k >= 0; --k) {
      const D3DDISPLAYMODE& mode = *g_ResolutionModes.Get(k);
      if (mode.Width == g_SelectedMode.Width && mode.Height == g_SelectedMode.Height &&
          mode.Format == g_SelectedMode.Format &&
          (mode.RefreshRate == g_SelectedMode.RefreshRate || g_SelectedMode.RefreshRate == 0)) {
        m_Resolution.SetCurSel(k);
        break;
      }
    }
  }
}

void COptionsDlg::OnAdapterChanged() { FillResolutionList(); }

void COptionsDlg::OnResolutionChanged() {
  int resolution = m_Resolution.GetCurSel();
  if (resolution >= 0 && resolution < g_ResolutionModes.GetCount())
    g_SelectedMode = *g_ResolutionModes.Get(resolution);
}
