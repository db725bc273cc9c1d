// FakeD3DResources.h - Direct3D 9 texture, surface, vertex buffer and plain
// COM objects for the engine and device-object tests: they count Release
// calls, record lock calls and return a chosen result from LockRect and
// UnlockRect.
#pragma once

#include "platform/D3D9.h"

struct FakeCounts {
  int releases = 0;
  int locks = 0;
  int unlocks = 0;
  UINT lastLevel = 0;
  const RECT* lastArea = nullptr;
  DWORD lastFlags = 0;
  HRESULT lockResult = S_OK;
  HRESULT unlockResult = S_OK;
};

#define FAKE_IUNKNOWN                                                                     \
  HRESULT HALVO_D3DCALL QueryInterface(REFIID, void**) override { return E_NOINTERFACE; } \
  ULONG HALVO_D3DCALL AddRef() override { return 1; }                                     \
  ULONG HALVO_D3DCALL Release() override {                                                \
    ++counts.releases;                                                                    \
    return 0;                                                                             \
  }

#define FAKE_RESOURCE                                                                                     \
  HRESULT HALVO_D3DCALL GetDevice(IDirect3DDevice9**) override { return E_NOTIMPL; }                      \
  HRESULT HALVO_D3DCALL SetPrivateData(REFGUID, const void*, DWORD, DWORD) override { return E_NOTIMPL; } \
  HRESULT HALVO_D3DCALL GetPrivateData(REFGUID, void*, DWORD*) override { return E_NOTIMPL; }             \
  HRESULT HALVO_D3DCALL FreePrivateData(REFGUID) override { return E_NOTIMPL; }                           \
  DWORD HALVO_D3DCALL SetPriority(DWORD) override { return 0; }                                           \
  DWORD HALVO_D3DCALL GetPriority() override { return 0; }                                                \
  void HALVO_D3DCALL PreLoad() override {}                                                                \
  D3DRESOURCETYPE HALVO_D3DCALL GetType() override { return D3DRTYPE_SURFACE; }

struct FakeUnknown : IUnknown {
  FakeCounts counts;
  FAKE_IUNKNOWN
};

struct FakeTexture : IDirect3DTexture9 {
  FakeCounts counts;
  UINT width = 0, height = 0;  // size of level 0; level n is halved n times
  FAKE_IUNKNOWN
  FAKE_RESOURCE
  DWORD HALVO_D3DCALL SetLOD(DWORD) override { return 0; }
  DWORD HALVO_D3DCALL GetLOD() override { return 0; }
  DWORD HALVO_D3DCALL GetLevelCount() override { return 1; }
  HRESULT HALVO_D3DCALL SetAutoGenFilterType(D3DTEXTUREFILTERTYPE) override { return S_OK; }
  D3DTEXTUREFILTERTYPE HALVO_D3DCALL GetAutoGenFilterType() override { return D3DTEXF_NONE; }
  void HALVO_D3DCALL GenerateMipSubLevels() override {}
  HRESULT HALVO_D3DCALL GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override {
    *desc = D3DSURFACE_DESC();
    desc->Width = width >> level;
    desc->Height = height >> level;
    return S_OK;
  }
  HRESULT HALVO_D3DCALL GetSurfaceLevel(UINT, IDirect3DSurface9**) override { return E_NOTIMPL; }
  HRESULT HALVO_D3DCALL LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* area, DWORD flags) override {
    ++counts.locks;
    counts.lastLevel = level;
    counts.lastArea = area;
    counts.lastFlags = flags;
    if (SUCCEEDED(counts.lockResult)) {
      locked->Pitch = 4 * (int)(width >> level);
      locked->pBits = this;
    }
    return counts.lockResult;
  }
  HRESULT HALVO_D3DCALL UnlockRect(UINT level) override {
    ++counts.unlocks;
    counts.lastLevel = level;
    return counts.unlockResult;
  }
  HRESULT HALVO_D3DCALL AddDirtyRect(const RECT*) override { return S_OK; }
};

struct FakeSurface : IDirect3DSurface9 {
  FakeCounts counts;
  FAKE_IUNKNOWN
  FAKE_RESOURCE
  HRESULT HALVO_D3DCALL GetContainer(REFIID, void**) override { return E_NOTIMPL; }
  HRESULT HALVO_D3DCALL GetDesc(D3DSURFACE_DESC*) override { return E_NOTIMPL; }
  HRESULT HALVO_D3DCALL LockRect(D3DLOCKED_RECT* locked, const RECT* area, DWORD flags) override {
    ++counts.locks;
    counts.lastArea = area;
    counts.lastFlags = flags;
    if (SUCCEEDED(counts.lockResult)) {
      locked->Pitch = 16;
      locked->pBits = this;
    }
    return counts.lockResult;
  }
  HRESULT HALVO_D3DCALL UnlockRect() override {
    ++counts.unlocks;
    return counts.unlockResult;
  }
#ifdef _WIN32
  HRESULT HALVO_D3DCALL GetDC(HDC*) override { return E_NOTIMPL; }
  HRESULT HALVO_D3DCALL ReleaseDC(HDC) override { return E_NOTIMPL; }
#endif
};

struct FakeVertexBuffer : IDirect3DVertexBuffer9 {
  FakeCounts counts;
  FAKE_IUNKNOWN
  FAKE_RESOURCE
  HRESULT HALVO_D3DCALL Lock(UINT, UINT, void**, DWORD) override { return E_NOTIMPL; }
  HRESULT HALVO_D3DCALL Unlock() override { return E_NOTIMPL; }
  HRESULT HALVO_D3DCALL GetDesc(D3DVERTEXBUFFER_DESC*) override { return E_NOTIMPL; }
};
