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

std::vector<D3DDISPLAYMODE> ListedModes(IDirect3D9* d3d, int adapter, D3DFORMAT format, UINT minHeight) {
  std::vector<D3DDISPLAYMODE> kept;
  UINT count = d3d->GetAdapterModeCount(adapter, format);
  for (UINT i = 0; i < count; ++i) {
    D3DDISPLAYMODE mode;
    if (FAILED(d3d->EnumAdapterModes(adapter, format, i, &mode))) break;
    if (mode.Width < 1024 || mode.Height < minHeight) continue;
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

std::vector<std::wstring> ExpectedResolutionEntries(int adapter, const std::wstring& defaultEntry) {
  std::vector<std::wstring> entries;
  IDirect3D9* d3d = CreateDirect3D();
  if (!d3d) return entries;
  entries.push_back(defaultEntry);
  for (const D3DDISPLAYMODE& mode : ListedModes(d3d, adapter, D3DFMT_X8R8G8B8, 768))
    entries.push_back(Entry(32, mode));
  for (const D3DDISPLAYMODE& mode : ListedModes(d3d, adapter, D3DFMT_R5G6B5, 720))
    entries.push_back(Entry(16, mode));
  d3d->Release();
  return entries;
}
