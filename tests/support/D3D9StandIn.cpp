#include "tests/support/D3D9StandIn.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "platform/Monitors.h"

namespace {
StandInDirectX* g_ActiveStandIn = nullptr;

std::string Lower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}
}  // namespace

void StandInD3D9::FailNextCall(StandInCall call, HRESULT result, int successes) {
  m_Failures[call] = {successes, result};
}

int StandInD3D9::CallCount(StandInCall call) const {
  auto it = m_Calls.find(call);
  return it == m_Calls.end() ? 0 : it->second;
}

bool StandInD3D9::Fails(StandInCall call, HRESULT& result) {
  ++m_Calls[call];
  PlannedFailure& planned = m_Failures[call];
  if (planned.successesLeft < 0) return false;
  if (planned.successesLeft > 0) {
    --planned.successesLeft;
    return false;
  }
  planned.successesLeft = -1;
  result = planned.result;
  return true;
}

const StandInAdapter* StandInD3D9::Adapter(UINT ordinal) const {
  return ordinal < adapters.size() ? &adapters[ordinal] : nullptr;
}

HRESULT HALVO_D3DCALL StandInD3D9::QueryInterface(REFIID, void** ppvObj) {
  if (ppvObj) *ppvObj = nullptr;
  return E_NOINTERFACE;
}

ULONG HALVO_D3DCALL StandInD3D9::AddRef() {
  if (onReference) onReference("AddRef");
  return ++m_RefCount;
}

ULONG HALVO_D3DCALL StandInD3D9::Release() {
  if (onReference) onReference("Release");
  // Never below 0, so a release without a reference leaves the count at 0.
  if (m_RefCount > 0) --m_RefCount;
  return m_RefCount;
}

HRESULT HALVO_D3DCALL StandInD3D9::RegisterSoftwareDevice(void*) { return D3DERR_NOTAVAILABLE; }

UINT HALVO_D3DCALL StandInD3D9::GetAdapterCount() { return static_cast<UINT>(adapters.size()); }

HRESULT HALVO_D3DCALL StandInD3D9::GetAdapterIdentifier(UINT Adapter, DWORD Flags,
                                                        D3DADAPTER_IDENTIFIER9* pIdentifier) {
  identifierFlags.push_back(Flags);
  HRESULT result;
  if (Fails(StandInCall::GetAdapterIdentifier, result)) return result;
  const StandInAdapter* adapter = this->Adapter(Adapter);
  if (!adapter || !pIdentifier) return D3DERR_INVALIDCALL;
  std::memset(pIdentifier, 0, sizeof(*pIdentifier));
  std::strncpy(pIdentifier->Driver, "standin.dll", sizeof(pIdentifier->Driver) - 1);
  std::strncpy(pIdentifier->Description, adapter->name.c_str(), sizeof(pIdentifier->Description) - 1);
  std::strncpy(pIdentifier->DeviceName, "\\\\.\\DISPLAY1", sizeof(pIdentifier->DeviceName) - 1);
  pIdentifier->DeviceName[sizeof(pIdentifier->DeviceName) - 2] = static_cast<char>('0' + Adapter % 10);
  return D3D_OK;
}

UINT HALVO_D3DCALL StandInD3D9::GetAdapterModeCount(UINT Adapter, D3DFORMAT Format) {
  const StandInAdapter* adapter = this->Adapter(Adapter);
  if (!adapter) return 0;
  auto it = adapter->modes.find(Format);
  return it == adapter->modes.end() ? 0 : static_cast<UINT>(it->second.size());
}

HRESULT HALVO_D3DCALL StandInD3D9::EnumAdapterModes(UINT Adapter, D3DFORMAT Format, UINT Mode,
                                                    D3DDISPLAYMODE* pMode) {
  HRESULT result;
  if (Fails(StandInCall::EnumAdapterModes, result)) return result;
  const StandInAdapter* adapter = this->Adapter(Adapter);
  if (!adapter || !pMode) return D3DERR_INVALIDCALL;
  auto it = adapter->modes.find(Format);
  if (it == adapter->modes.end() || Mode >= it->second.size()) return D3DERR_INVALIDCALL;
  *pMode = it->second[Mode];
  return D3D_OK;
}

HRESULT HALVO_D3DCALL StandInD3D9::GetAdapterDisplayMode(UINT Adapter, D3DDISPLAYMODE* pMode) {
  HRESULT result;
  if (Fails(StandInCall::GetAdapterDisplayMode, result)) return result;
  const StandInAdapter* adapter = this->Adapter(Adapter);
  if (!adapter || !pMode) return D3DERR_INVALIDCALL;
  *pMode = adapter->desktop;
  return D3D_OK;
}

HRESULT HALVO_D3DCALL StandInD3D9::CheckDeviceType(UINT Adapter, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) {
  return this->Adapter(Adapter) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT HALVO_D3DCALL StandInD3D9::CheckDeviceFormat(UINT Adapter, D3DDEVTYPE, D3DFORMAT, DWORD,
                                                     D3DRESOURCETYPE, D3DFORMAT) {
  return this->Adapter(Adapter) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT HALVO_D3DCALL StandInD3D9::CheckDeviceMultiSampleType(UINT Adapter, D3DDEVTYPE, D3DFORMAT, BOOL,
                                                              D3DMULTISAMPLE_TYPE type,
                                                              DWORD* pQualityLevels) {
  if (!this->Adapter(Adapter)) return D3DERR_INVALIDCALL;
  if (pQualityLevels) *pQualityLevels = 1;
  return type == D3DMULTISAMPLE_NONE ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT HALVO_D3DCALL StandInD3D9::CheckDepthStencilMatch(UINT Adapter, D3DDEVTYPE, D3DFORMAT, D3DFORMAT,
                                                          D3DFORMAT) {
  return this->Adapter(Adapter) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT HALVO_D3DCALL StandInD3D9::CheckDeviceFormatConversion(UINT Adapter, D3DDEVTYPE, D3DFORMAT,
                                                               D3DFORMAT) {
  return this->Adapter(Adapter) ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT HALVO_D3DCALL StandInD3D9::GetDeviceCaps(UINT, D3DDEVTYPE, D3DCAPS9*) { return D3DERR_NOTAVAILABLE; }

// Adapter i's monitor is the handle i + 1, which only the stand-in's name lookup knows.
HMONITOR HALVO_D3DCALL StandInD3D9::GetAdapterMonitor(UINT Adapter) {
  return this->Adapter(Adapter) ? reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(Adapter) + 1) : nullptr;
}

HRESULT HALVO_D3DCALL StandInD3D9::CreateDevice(UINT, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS*,
                                                IDirect3DDevice9** ppReturnedDeviceInterface) {
  if (ppReturnedDeviceInterface) *ppReturnedDeviceInterface = nullptr;
  return D3DERR_NOTAVAILABLE;
}

StandInDirectX::StandInDirectX() {
  m_Libraries[0].name = "d3d9.dll";
  m_Libraries[1].name = "d3dx9_30.dll";
  static const DynamicLibrary::Loader loader = {LoadLibraryHook, FindExportHook, FreeHook};
  g_ActiveStandIn = this;
  m_PreviousLoader = DynamicLibrary::SetLoader(&loader);
  m_PreviousMonitorLookup = Monitors::SetNameLookup(MonitorNameHook);
}

StandInDirectX::~StandInDirectX() {
  DynamicLibrary::SetLoader(m_PreviousLoader);
  Monitors::SetNameLookup(m_PreviousMonitorLookup);
  g_ActiveStandIn = nullptr;
}

StandInDirectX::Library* StandInDirectX::Find(const std::string& dllName) {
  for (Library& library : m_Libraries)
    if (library.name == Lower(dllName)) return &library;
  return nullptr;
}

const StandInDirectX::Library* StandInDirectX::Find(const std::string& dllName) const {
  return const_cast<StandInDirectX*>(this)->Find(dllName);
}

void StandInDirectX::SetPresent(const std::string& dllName, bool present) {
  if (Library* library = Find(dllName)) library->present = present;
}

int StandInDirectX::LoadedCount(const std::string& dllName) const {
  const Library* library = Find(dllName);
  return library ? library->loaded : 0;
}

DynamicLibrary::Handle StandInDirectX::LoadLibraryHook(const char* fileName) {
  StandInDirectX& self = *g_ActiveStandIn;
  Library* library = self.Find(fileName);
  if (!library || !library->present) {
    self.calls.push_back(std::string("load ") + fileName + " failed");
    return nullptr;
  }
  self.calls.push_back(std::string("load ") + fileName);
  ++library->loaded;
  return library;
}

void* StandInDirectX::FindExportHook(DynamicLibrary::Handle handle, const char* name) {
  StandInDirectX& self = *g_ActiveStandIn;
  Library* library = static_cast<Library*>(handle);
  self.calls.push_back("export " + library->name + " " + name);
  if (library == &self.m_Libraries[0] && self.exportsDirect3DCreate9 &&
      std::strcmp(name, "Direct3DCreate9") == 0) {
    Direct3DCreate9Function create = Direct3DCreate9Hook;
    return reinterpret_cast<void*>(create);
  }
  return nullptr;
}

void StandInDirectX::FreeHook(DynamicLibrary::Handle handle) {
  StandInDirectX& self = *g_ActiveStandIn;
  Library* library = static_cast<Library*>(handle);
  self.calls.push_back("free " + library->name);
  --library->loaded;
}

IDirect3D9* HALVO_D3DCALL StandInDirectX::Direct3DCreate9Hook(UINT sdkVersion) {
  StandInDirectX& self = *g_ActiveStandIn;
  self.calls.push_back("Direct3DCreate9 " + std::to_string(sdkVersion));
  if (self.direct3DCreate9Fails || sdkVersion != D3D_SDK_VERSION) return nullptr;
  self.d3d.AddRef();
  return &self.d3d;
}

bool StandInDirectX::MonitorNameHook(HMONITOR monitor, WChar* name, int capacity) {
  const uintptr_t ordinal = reinterpret_cast<uintptr_t>(monitor) - 1;
  const std::vector<StandInAdapter>& adapters = g_ActiveStandIn->d3d.adapters;
  if (ordinal >= adapters.size() || adapters[ordinal].monitor.empty()) return false;
  // The names are ASCII: each byte one unit.
  const std::string& text = adapters[ordinal].monitor;
  int length = 0;
  for (; length < capacity - 1 && length < static_cast<int>(text.size()); ++length)
    name[length] = static_cast<unsigned char>(text[length]);
  name[length] = 0;
  return true;
}
