// VulkanAdapters.h - whether Direct3D 9 answers through DXVK: DXVK names each
// adapter after its Vulkan device ("llvmpipe (LLVM 19.1.7, 256 bits)"), while
// Wine's own wined3d names a card from its table ("NVIDIA GeForce GTX 470").
//
// vulkan-1.dll is loaded at run time, so the driver also runs where it is missing.
#pragma once

#include "Report.h"

// One report line: whether every Direct3D 9 adapter is named as a Vulkan
// device. The file (none when empty) gets both name lists and every mode
// Direct3D lists in each adapter format, refresh rates included.
void CheckVulkanAdapters(Report& report, const std::string& detailsFile);
