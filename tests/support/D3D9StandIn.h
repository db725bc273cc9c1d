// D3D9StandIn.h - a scriptable Direct3D 9 for tests, on the native and the
// Windows build.
//
// StandInDirectX, while it lives, replaces the DLL loader (platform/DynamicLibrary.h):
// it decides whether "d3d9.dll" and "d3dx9_30.dll" are present and answers the
// lookup of "Direct3DCreate9" in d3d9.dll with a function that hands out its
// StandInD3D9. Other DLL names are absent. Only one StandInDirectX may live at
// a time.
//
// While it lives it also answers the monitor-name lookup (platform/Monitors.h)
// for the handles its GetAdapterMonitor hands out: each adapter's `monitor`.
//
// StandInD3D9 implements IDirect3D9 (the real interface on Windows): it reports
// the scripted adapters with their names and their modes per format in the
// given order, and returns a scripted failure from a chosen call. It is owned by
// its StandInDirectX; Release only counts, so a test can check that every
// reference was given back.
//
//   StandInDirectX dx;
//   dx.d3d.adapters = {{"Radeon", {{D3DFMT_X8R8G8B8, {{1024, 768, 60, D3DFMT_X8R8G8B8}}}}}};
//   dx.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL);
//   dx.SetPresent("d3dx9_30.dll", false);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/D3D9.h"
#include "platform/DynamicLibrary.h"
#include "platform/WideChar.h"

struct StandInAdapter {
  std::string name;                                            // the identifier's Description
  std::map<D3DFORMAT, std::vector<D3DDISPLAYMODE>> modes;      // per format, in enumeration order
  D3DDISPLAYMODE desktop = {1600, 1200, 60, D3DFMT_X8R8G8B8};  // GetAdapterDisplayMode
  std::string monitor;  // the name of the monitor behind GetAdapterMonitor's handle; empty: none
};

// The IDirect3D9 calls that can be made to fail.
enum class StandInCall { GetAdapterIdentifier, EnumAdapterModes, GetAdapterDisplayMode };

class StandInD3D9 : public IDirect3D9 {
 public:
  std::vector<StandInAdapter> adapters;
  // The Flags of every GetAdapterIdentifier call so far, failed ones included.
  std::vector<DWORD> identifierFlags;
  // When set, told "AddRef" or "Release" as each happens, so that a test can
  // place the interface's acquisition and release among other events.
  std::function<void(const char* event)> onReference;

  // The call of that kind after `successes` more successful ones returns `result`
  // and leaves its output untouched; later calls succeed again.
  void FailNextCall(StandInCall call, HRESULT result, int successes = 0);

  ULONG RefCount() const { return m_RefCount; }
  int CallCount(StandInCall call) const;  // calls of that kind so far, failed ones included

  HRESULT HALVO_D3DCALL QueryInterface(REFIID riid, void** ppvObj) override;
  ULONG HALVO_D3DCALL AddRef() override;
  ULONG HALVO_D3DCALL Release() override;
  HRESULT HALVO_D3DCALL RegisterSoftwareDevice(void* pInitializeFunction) override;
  UINT HALVO_D3DCALL GetAdapterCount() override;
  HRESULT HALVO_D3DCALL GetAdapterIdentifier(UINT Adapter, DWORD Flags,
                                             D3DADAPTER_IDENTIFIER9* pIdentifier) override;
  UINT HALVO_D3DCALL GetAdapterModeCount(UINT Adapter, D3DFORMAT Format) override;
  HRESULT HALVO_D3DCALL EnumAdapterModes(UINT Adapter, D3DFORMAT Format, UINT Mode,
                                         D3DDISPLAYMODE* pMode) override;
  HRESULT HALVO_D3DCALL GetAdapterDisplayMode(UINT Adapter, D3DDISPLAYMODE* pMode) override;
  HRESULT HALVO_D3DCALL CheckDeviceType(UINT Adapter, D3DDEVTYPE DevType, D3DFORMAT AdapterFormat,
                                        D3DFORMAT BackBufferFormat, BOOL bWindowed) override;
  HRESULT HALVO_D3DCALL CheckDeviceFormat(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat,
                                          DWORD Usage, D3DRESOURCETYPE RType, D3DFORMAT CheckFormat) override;
  HRESULT HALVO_D3DCALL CheckDeviceMultiSampleType(UINT Adapter, D3DDEVTYPE DeviceType,
                                                   D3DFORMAT SurfaceFormat, BOOL Windowed,
                                                   D3DMULTISAMPLE_TYPE MultiSampleType,
                                                   DWORD* pQualityLevels) override;
  HRESULT HALVO_D3DCALL CheckDepthStencilMatch(UINT Adapter, D3DDEVTYPE DeviceType, D3DFORMAT AdapterFormat,
                                               D3DFORMAT RenderTargetFormat,
                                               D3DFORMAT DepthStencilFormat) override;
  HRESULT HALVO_D3DCALL CheckDeviceFormatConversion(UINT Adapter, D3DDEVTYPE DeviceType,
                                                    D3DFORMAT SourceFormat, D3DFORMAT TargetFormat) override;
  HRESULT HALVO_D3DCALL GetDeviceCaps(UINT Adapter, D3DDEVTYPE DeviceType, D3DCAPS9* pCaps) override;
  HMONITOR HALVO_D3DCALL GetAdapterMonitor(UINT Adapter) override;
  HRESULT HALVO_D3DCALL CreateDevice(UINT Adapter, D3DDEVTYPE DeviceType, HWND hFocusWindow,
                                     DWORD BehaviorFlags, D3DPRESENT_PARAMETERS* pPresentationParameters,
                                     IDirect3DDevice9** ppReturnedDeviceInterface) override;

 private:
  struct PlannedFailure {
    int successesLeft = -1;  // -1: none planned
    HRESULT result = S_OK;
  };

  // Counts the call; true (with the planned result in `result`) when it is to fail.
  bool Fails(StandInCall call, HRESULT& result);
  const StandInAdapter* Adapter(UINT ordinal) const;

  ULONG m_RefCount = 0;
  std::map<StandInCall, PlannedFailure> m_Failures;
  std::map<StandInCall, int> m_Calls;
};

class StandInDirectX {
 public:
  StandInDirectX();  // both DLLs present, Direct3DCreate9 exported and succeeding
  ~StandInDirectX();
  StandInDirectX(const StandInDirectX&) = delete;
  StandInDirectX& operator=(const StandInDirectX&) = delete;

  StandInD3D9 d3d;
  bool exportsDirect3DCreate9 = true;  // false: d3d9.dll lacks the export
  bool direct3DCreate9Fails = false;   // true: Direct3DCreate9 returns null

  void SetPresent(const std::string& dllName, bool present);  // names compare ignoring case
  int LoadedCount(const std::string& dllName) const;          // loads not yet freed

  // Every loader and Direct3DCreate9 call in order: "load d3d9.dll" (with
  // " failed" when absent), "free d3d9.dll", "export d3d9.dll Direct3DCreate9",
  // "Direct3DCreate9 32".
  std::vector<std::string> calls;

 private:
  struct Library {
    std::string name;
    bool present = true;
    int loaded = 0;
  };

  Library* Find(const std::string& dllName);
  const Library* Find(const std::string& dllName) const;

  static DynamicLibrary::Handle LoadLibraryHook(const char* fileName);
  static void* FindExportHook(DynamicLibrary::Handle library, const char* name);
  static void FreeHook(DynamicLibrary::Handle library);
  static IDirect3D9* HALVO_D3DCALL Direct3DCreate9Hook(UINT sdkVersion);
  static bool MonitorNameHook(HMONITOR monitor, WChar* name, int capacity);

  Library m_Libraries[2];
  const DynamicLibrary::Loader* m_PreviousLoader = nullptr;
  bool (*m_PreviousMonitorLookup)(HMONITOR, WChar*, int) = nullptr;
};
