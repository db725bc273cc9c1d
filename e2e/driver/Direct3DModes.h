// Direct3DModes.h - what the options dialog should list, asked of Direct3D 9
// directly: the adapter names and the resolution entries of an adapter.
//
// d3d9.dll is loaded at run time, so the driver also runs where it is missing.
#pragma once

#include <string>
#include <vector>

struct Direct3DFacts {
  bool available = false;
  std::vector<std::wstring> adapterNames;  // descriptions widened byte by byte
};

Direct3DFacts QueryDirect3D();

// The resolution entries for the adapter: "*Default" (as given), then the
// 32-bit modes of height 768 and more, then the 16-bit modes of height 720 and
// more; width 1024 and more, runs of one resolution reduced to their highest
// refresh rate, each group sorted. Formatted like the dialog's entries.
std::vector<std::wstring> ExpectedResolutionEntries(int adapter, const std::wstring& defaultEntry);
