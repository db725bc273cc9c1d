// VRK_Gfx's adapter and display-mode queries.
#include "gfx/VRK_Gfx.h"

#include <cstring>

#include "framework/DxErrorNames.h"
#include "gfx/DisplayModes.h"
#include "platform/Monitors.h"

namespace {
bool SameResolution(const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
  return a.Width == b.Width && a.Height == b.Height;
}
}  // namespace

wString VRK_Gfx::GetAdapterName(int adapter) {
  D3DADAPTER_IDENTIFIER9 identifier;
  // A failed query leaves an empty description rather than stack garbage.
  std::memset(&identifier, 0, sizeof(identifier));
  m_D3D->GetAdapterIdentifier(adapter, D3DENUM_WHQL_LEVEL, &identifier);
  identifier.Description[sizeof(identifier.Description) - 1] = 0;
  wString name;
  name.Assign(identifier.Description);
  return name;
}

wString VRK_Gfx::GetAdapterMonitorName(int adapter) {
  WChar name[128];
  Monitors::Name(m_D3D->GetAdapterMonitor(adapter), name, 128);
  return wString(name);
}

bool VRK_Gfx::GetDesktopMode(int adapter, D3DDISPLAYMODE& mode) {
  D3DDISPLAYMODE desktop;
  HRESULT result = m_D3D->GetAdapterDisplayMode(adapter, &desktop);
  if (FAILED(result)) {
    Warning("GetAdapterDisplayMode of adapter %i failed: %s", adapter, DxGetErrorNameA(result));
    return false;
  }
  mode = desktop;
  return true;
}

void VRK_Gfx::GetDisplayModes(DisplayModeList& modes, D3DFORMAT format, unsigned minHeight,
                              const D3DDISPLAYMODE* screen) {
  if (format == D3DFMT_A8R8G8B8) format = D3DFMT_X8R8G8B8;
  const UINT count = m_D3D->GetAdapterModeCount(m_Adapter, format);

  DynaMemSort<_D3DDISPLAYMODE, 4096, 1> found;
  _D3DDISPLAYMODE* lastKept = nullptr;
  for (UINT i = 0; i < count; ++i) {
    D3DDISPLAYMODE mode;
    m_LastResult = m_D3D->EnumAdapterModes(m_Adapter, format, i, &mode);
    if (FAILED(m_LastResult)) Error(" GetAdapterDisplayMode failed: %s", DxGetErrorNameA(m_LastResult));
    // The screen's own resolution is offered whatever its height: a 1280 x 720 panel runs it.
    const bool screensOwn = screen && SameResolution(*screen, mode);
    if (mode.Width < 1024 || (mode.Height < minHeight && !screensOwn)) continue;

    // Only the last kept mode is compared, so runs of one resolution merge.
    if (!lastKept || !SameResolution(*lastKept, mode)) {
      lastKept = found.GetByNr(found.New());
      *lastKept = mode;
    } else if (mode.RefreshRate > lastKept->RefreshRate) {
      *lastKept = mode;
    }
  }
  found.Sort();

  modes.DeleteAll();
  for (int position = 0; position < found.GetCount(); ++position)
    *modes.GetByNr(modes.New()) = *found.Get(position);
}
