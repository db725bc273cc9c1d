// The resolution combo box and the display modes behind its entries.
#include "app/OptionsDlg.h"
#include "app/ResolutionModes.h"
#include "gfx/VRK_Gfx.h"

namespace {

void AppendMode(const D3DDISPLAYMODE& mode) { *g_ResolutionModes.GetByNr(g_ResolutionModes.New()) = mode; }

bool NamesAMode(const D3DDISPLAYMODE& mode) { return mode.Width != (UINT)-1 && mode.Height != (UINT)-1; }

bool SameMode(const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
  return a.Width == b.Width && a.Height == b.Height && a.RefreshRate == b.RefreshRate && a.Format == b.Format;
}

// An entry stands for the chosen mode when width, height and format agree and the refresh rates
// do, or none was chosen (0).
bool StandsFor(const D3DDISPLAYMODE& entry, const D3DDISPLAYMODE& chosen) {
  return entry.Width == chosen.Width && entry.Height == chosen.Height && entry.Format == chosen.Format &&
         (entry.RefreshRate == chosen.RefreshRate || chosen.RefreshRate == 0);
}

bool Holds(DisplayModeList& modes, const D3DDISPLAYMODE& chosen) {
  for (int i = 0; i < modes.GetCount(); ++i)
    if (StandsFor(*modes.Get(i), chosen)) return true;
  return false;
}

bool IsSixteenBit(D3DFORMAT format) {
  return format == D3DFMT_R5G6B5 || format == D3DFMT_X1R5G5B5 || format == D3DFMT_A1R5G5B5;
}

// The list entry of the desktop: its width and height in its colour depth, at whatever refresh
// rate the list holds for that resolution.
bool IsScreensOwn(const D3DDISPLAYMODE& entry, const D3DDISPLAYMODE* screen) {
  return screen && entry.Width == screen->Width && entry.Height == screen->Height &&
         IsSixteenBit(entry.Format) == IsSixteenBit(screen->Format);
}

}  // namespace

wString COptionsDlg::ModeEntryText(const D3DDISPLAYMODE& mode, int markId) {
  wString text;
  text.Format(LoadResourceString(IsSixteenBit(mode.Format) ? IDS_MODE_16BIT : IDS_MODE_32BIT).GetText(),
              (int)mode.Width, (int)mode.Height, (int)mode.RefreshRate);
  if (markId == 0) return text;
  wString marked;
  marked.Format(W("%s %s"), text.GetText(), LoadResourceString(markId).GetText());
  return marked;
}

void COptionsDlg::InsertModeEntries(DisplayModeList& modes, int firstIndex, const D3DDISPLAYMODE* screen) {
  for (int i = 0; i < modes.GetCount(); ++i) AppendMode(*modes.Get(i));
  // Inserting from the last to the first at one index leaves the entries ascending.
  for (int i = modes.GetCount() - 1; i >= 0; --i) {
    const D3DDISPLAYMODE& mode = *modes.Get(i);
    m_Resolution.InsertString(
        firstIndex, ModeEntryText(mode, IsScreensOwn(mode, screen) ? IDS_MODE_THIS_SCREEN : 0).GetText());
  }
}

void COptionsDlg::FillResolutionList() {
  g_ResolutionModes.DeleteAll();
  for (int count = m_Resolution.GetCount(); count > 0; --count) m_Resolution.DeleteString(0);

  int adapter = m_Adapter.GetCurSel();
  if (adapter >= (int)g_Gfx->m_D3D->GetAdapterCount()) g_Gfx->Error("Wrong adapter selected: %i", adapter);
  g_Gfx->m_Adapter = adapter;

  D3DDISPLAYMODE desktop;
  const D3DDISPLAYMODE* screen = adapter >= 0 && g_Gfx->GetDesktopMode(adapter, desktop) ? &desktop : nullptr;
  DisplayModeList modes32, modes16;
  g_Gfx->GetDisplayModes(modes32, D3DFMT_X8R8G8B8, kMinimumHeight32Bit, screen);
  g_Gfx->GetDisplayModes(modes16, D3DFMT_R5G6B5, kMinimumHeight16Bit, screen);

  D3DDISPLAYMODE defaultMode;
  defaultMode.Width = (UINT)-1;
  defaultMode.Height = (UINT)-1;
  defaultMode.RefreshRate = 0;
  defaultMode.Format = modes32.GetCount() > 0 ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5;
  AppendMode(defaultMode);
  InsertFromResource(m_Resolution, 0, IDS_MODE_DEFAULT);

  // The mode cfg\game.cfg names stays an entry of its own while it is the choice and this
  // adapter offers no entry for it, so an untouched save writes it back as it was read.
  const bool keepsSavedMode = NamesAMode(g_SelectedMode) && SameMode(g_SelectedMode, m_SavedMode) &&
                              !Holds(modes32, g_SelectedMode) && !Holds(modes16, g_SelectedMode);
  if (keepsSavedMode) {
    AppendMode(g_SelectedMode);
    m_Resolution.InsertString(1, ModeEntryText(g_SelectedMode, IDS_MODE_NOT_ON_THIS_SCREEN).GetText());
  }
  const int first32 = keepsSavedMode ? 2 : 1;
  InsertModeEntries(modes32, first32, screen);
  InsertModeEntries(modes16, first32 + modes32.GetCount(), screen);

  m_Resolution.SetCurSel(0);
  if (keepsSavedMode) {
    m_Resolution.SetCurSel(1);
  } else if (NamesAMode(g_SelectedMode) && g_ResolutionModes.GetCount() > 0) {
    for (int k = g_ResolutionModes.GetCount() - 1; k >= 0; --k) {
      if (StandsFor(*g_ResolutionModes.Get(k), g_SelectedMode)) {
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
