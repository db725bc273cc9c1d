// Direct3DModes.h - what the options dialog should list, asked of Direct3D 9
// directly: the adapter names and the resolution entries of an adapter.
//
// d3d9.dll is loaded at run time, so the driver also runs where it is missing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct Direct3DFacts {
  bool available = false;
  std::vector<std::wstring> adapterNames;  // descriptions widened byte by byte
};

Direct3DFacts QueryDirect3D();

// A resolution entry the dialog should show, and the mark it should carry.
struct ExpectedEntry {
  enum Mark { kNoMark, kScreenMark, kSavedMark };
  std::wstring text;  // without the mark
  Mark mark = kNoMark;
};

// The mode cfg\game.cfg names (width and height 0: none).
struct SavedMode {
  UINT width = 0, height = 0, bits = 32, refresh = 0;
};

// The resolution entries for the adapter: "*Default" (as given); the saved mode, marked, when
// the groups below have no entry for it (same width, height and depth, and refresh rate unless
// the saved one is 0); then the 32-bit modes of height 768 and more, then the 16-bit modes of
// height 720 and more, the desktop's own resolution at any height; width 1024 and more, runs of
// one resolution reduced to their highest refresh rate, each group sorted; the entry of the
// desktop's resolution in its colour depth marked. Formatted like the dialog's entries.
std::vector<ExpectedEntry> ExpectedResolutionEntries(int adapter, const std::wstring& defaultEntry,
                                                     const SavedMode& saved);
