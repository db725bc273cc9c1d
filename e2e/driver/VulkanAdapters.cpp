#include "VulkanAdapters.h"

#include <windows.h>
#include <d3d9.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The few Vulkan 1.0 declarations the names need (no Vulkan headers for
// mingw-w64): the leading fields of each structure, as the Vulkan API lays
// them out, and room for the rest.
typedef void* VulkanHandle;
struct InstanceCreateInfo {
  uint32_t sType;  // 1: VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO
  const void* pNext;
  uint32_t flags;
  const void* pApplicationInfo;
  uint32_t enabledLayerCount;
  const char* const* ppEnabledLayerNames;
  uint32_t enabledExtensionCount;
  const char* const* ppEnabledExtensionNames;
};
struct alignas(8) PhysicalDeviceProperties {
  uint32_t apiVersion, driverVersion, vendorID, deviceID, deviceType;
  char deviceName[256];
  unsigned char rest[4096];  // pipelineCacheUUID, limits and sparseProperties
};
typedef int32_t(WINAPI* CreateInstance)(const InstanceCreateInfo*, const void*, VulkanHandle*);
typedef void(WINAPI* DestroyInstance)(VulkanHandle, const void*);
typedef int32_t(WINAPI* EnumeratePhysicalDevices)(VulkanHandle, uint32_t*, VulkanHandle*);
typedef void(WINAPI* GetPhysicalDeviceProperties)(VulkanHandle, PhysicalDeviceProperties*);

template <typename Function>
Function Export(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

std::vector<std::string> VulkanDeviceNames() {
  std::vector<std::string> names;
  HMODULE library = LoadLibraryW(L"vulkan-1.dll");
  if (!library) return names;
  auto create = Export<CreateInstance>(library, "vkCreateInstance");
  auto destroy = Export<DestroyInstance>(library, "vkDestroyInstance");
  auto enumerate = Export<EnumeratePhysicalDevices>(library, "vkEnumeratePhysicalDevices");
  auto properties = Export<GetPhysicalDeviceProperties>(library, "vkGetPhysicalDeviceProperties");
  InstanceCreateInfo info = {1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr};
  VulkanHandle instance = nullptr;
  if (create && destroy && enumerate && properties && create(&info, nullptr, &instance) == 0) {
    uint32_t count = 0;
    enumerate(instance, &count, nullptr);
    std::vector<VulkanHandle> devices(count);
    if (count && enumerate(instance, &count, devices.data()) >= 0) {
      for (uint32_t i = 0; i < count; ++i) {
        PhysicalDeviceProperties device = {};
        properties(devices[i], &device);
        names.emplace_back(device.deviceName, strnlen(device.deviceName, sizeof device.deviceName));
      }
    }
    destroy(instance, nullptr);
  }
  FreeLibrary(library);
  return names;
}

IDirect3D9* CreateDirect3D() {
  HMODULE library = LoadLibraryW(L"d3d9.dll");
  auto create = library ? Export<IDirect3D9*(WINAPI*)(UINT)>(library, "Direct3DCreate9") : nullptr;
  return create ? create(D3D_SDK_VERSION) : nullptr;
}

struct NamedFormat {
  D3DFORMAT format;
  const char* name;
};
const NamedFormat kAdapterFormats[] = {{D3DFMT_X8R8G8B8, "X8R8G8B8"},
                                       {D3DFMT_A8R8G8B8, "A8R8G8B8"},
                                       {D3DFMT_R5G6B5, "R5G6B5"},
                                       {D3DFMT_X1R5G5B5, "X1R5G5B5"},
                                       {D3DFMT_A2R10G10B10, "A2R10G10B10"}};

std::string Number(long long value) { return std::to_string(value); }

void WriteModes(Report& details, IDirect3D9* d3d, UINT adapter) {
  for (const NamedFormat& f : kAdapterFormats) {
    UINT count = d3d->GetAdapterModeCount(adapter, f.format);
    std::string line = std::string("  ") + f.name + ": " + Number(count) + " modes";
    for (UINT i = 0; i < count; ++i) {
      D3DDISPLAYMODE mode;
      if (FAILED(d3d->EnumAdapterModes(adapter, f.format, i, &mode))) break;
      line += " " + Number(mode.Width) + "x" + Number(mode.Height) + "@" + Number(mode.RefreshRate);
    }
    details.Line(line);
  }
}

}  // namespace

void CheckVulkanAdapters(Report& report, const std::string& detailsFile) {
  Report details(detailsFile.empty() ? L"NUL" : Wide(detailsFile).c_str());
  std::vector<std::string> vulkan = VulkanDeviceNames();
  for (const std::string& name : vulkan) details.Line("vulkan device \"" + name + "\"");
  IDirect3D9* d3d = CreateDirect3D();
  if (!d3d) {
    report.Line("Direct3D adapters are Vulkan devices: no (Direct3D 9 is not available)");
    return;
  }
  UINT count = d3d->GetAdapterCount();
  bool allVulkan = count > 0;
  for (UINT i = 0; i < count; ++i) {
    D3DADAPTER_IDENTIFIER9 identifier = {};
    d3d->GetAdapterIdentifier(i, 0, &identifier);
    std::string name = identifier.Description;
    allVulkan = allVulkan && std::find(vulkan.begin(), vulkan.end(), name) != vulkan.end();
    details.Line("direct3d adapter " + Number(i) + " \"" + name + "\" driver \"" + identifier.Driver + "\"");
    WriteModes(details, d3d, i);
  }
  d3d->Release();
  report.Line(std::string("Direct3D adapters are Vulkan devices: ") + (allVulkan ? "yes" : "no"));
}
