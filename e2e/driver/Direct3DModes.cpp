#include "Direct3DModes.h"

#include <windows.h>
#include <d3d9.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

typedef IDirect3D9*(WINAPI* CreateFunction)(UINT);

IDirect3D9* CreateDirect3D() {
  HMODULE library = LoadLibraryW(L"d3d9.dll");
  if (!library) return nullptr;
  CreateFunction create =
      reinterpret_cast<CreateFunction>(reinterpret_cast<void*>(GetProcAddress(library, "Direct3DCreate9")));
  return create ? create(D3D_SDK_VERSION) : nullptr;
}

std::vector<D3DDISPLAYMODE> ListedModes(IDirect3D9* d3d, int adapter, D3DFORMAT format, UINT minHeight,
                                        const D3DDISPLAYMODE* desktop) {
  std::vector<D3DDISPLAYMODE> kept;
  UINT count = d3d->GetAdapterModeCount(adapter, format);
  for (UINT i = 0; i < count; ++i) {
    D3DDISPLAYMODE mode;
    if (FAILED(d3d->EnumAdapterModes(adapter, format, i, &mode))) break;
    bool desktops = desktop && mode.Width == desktop->Width && mode.Height == desktop->Height;
    if (mode.Width < 1024 || (mode.Height < minHeight && !desktops)) continue;
    if (kept.empty() || kept.back().Width != mode.Width || kept.back().Height != mode.Height)
      kept.push_back(mode);
    else if (mode.RefreshRate > kept.back().RefreshRate)
      kept.back() = mode;
  }
  std::sort(kept.begin(), kept.end(), [](const D3DDISPLAYMODE& a, const D3DDISPLAYMODE& b) {
    return std::make_tuple(a.Width, a.Height, a.RefreshRate) <
           std::make_tuple(b.Width, b.Height, b.RefreshRate);
  });
  return kept;
}

std::wstring Entry(int bits, const D3DDISPLAYMODE& mode) {
  wchar_t text[64];
  swprintf(text, 64, L"%iBit %i*%i %iHz", bits, static_cast<int>(mode.Width), static_cast<int>(mode.Height),
           static_cast<int>(mode.RefreshRate));
  return text;
}

}  // namespace

Direct3DFacts QueryDirect3D() {
  Direct3DFacts facts;
  IDirect3D9* d3d = CreateDirect3D();
  if (!d3d) return facts;
  facts.available = true;
  UINT count = d3d->GetAdapterCount();
  for (UINT i = 0; i < count; ++i) {
    D3DADAPTER_IDENTIFIER9 identifier = {};
    d3d->GetAdapterIdentifier(i, 2, &identifier);
    std::wstring name;
    for (const char* c = identifier.Description; *c; ++c) name += static_cast<unsigned char>(*c);
    facts.adapterNames.push_back(name);
  }
  d3d->Release();
  return facts;
}

std::vector<ExpectedEntry> ExpectedResolutionEntries(int adapter, const std::wstring& defaultEntry,
                                                     const SavedMode& saved) {
  std::vector<ExpectedEntry> entries;
  IDirect3D9* d3d = CreateDirect3D();
  if (!d3d) return entries;
  D3DDISPLAYMODE desktop;
  bool knowsDesktop = SUCCEEDED(d3d->GetAdapterDisplayMode(adapter, &desktop));
  bool desktop16 = knowsDesktop && (desktop.Format == D3DFMT_R5G6B5 || desktop.Format == D3DFMT_X1R5G5B5);
  std::vector<D3DDISPLAYMODE> modes32 =
      ListedModes(d3d, adapter, D3DFMT_X8R8G8B8, 768, knowsDesktop ? &desktop : nullptr);
  std::vector<D3DDISPLAYMODE> modes16 =
      ListedModes(d3d, adapter, D3DFMT_R5G6B5, 720, knowsDesktop ? &desktop : nullptr);
  d3d->Release();

  entries.push_back({defaultEntry, ExpectedEntry::kNoMark});
  bool held = false;
  for (const D3DDISPLAYMODE& mode : saved.bits == 16 ? modes16 : modes32)
    held = held || (mode.Width == saved.width && mode.Height == saved.height &&
                    (saved.refresh == 0 || mode.RefreshRate == saved.refresh));
  if (saved.width > 0 && !held) {
    D3DDISPLAYMODE mode = {saved.width, saved.height, saved.refresh, D3DFMT_UNKNOWN};
    entries.push_back({Entry(static_cast<int>(saved.bits), mode), ExpectedEntry::kSavedMark});
  }
  for (int bits : {32, 16}) {
    for (const D3DDISPLAYMODE& mode : bits == 32 ? modes32 : modes16) {
      bool screen = knowsDesktop && mode.Width == desktop.Width && mode.Height == desktop.Height &&
                    desktop16 == (bits == 16);
      entries.push_back({Entry(bits, mode), screen ? ExpectedEntry::kScreenMark : ExpectedEntry::kNoMark});
    }
  }
  return entries;
}
