#include "Layout.h"

#include <cstring>

#include "WindowFinder.h"
#include "resources/resource.h"

namespace {

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Template 102 with WS_VISIBLE cleared, so the copy never shows.
HWND CreateHiddenCopy() {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_OPTIONS_DIALOG), MAKEINTRESOURCEW(5));
  if (!found) return nullptr;
  DWORD size = SizeofResource(module, found);
  std::vector<BYTE> data(size);
  std::memcpy(data.data(), LockResource(LoadResource(module, found)), size);
  // DLGTEMPLATEEX: version, signature, help id, extended style, then the style.
  DWORD style;
  std::memcpy(&style, &data[12], 4);
  style &= ~WS_VISIBLE;
  std::memcpy(&data[12], &style, 4);
  return CreateDialogIndirectParamW(module, reinterpret_cast<LPCDLGTEMPLATEW>(data.data()), nullptr,
                                    IgnoreMessages, 0);
}

RECT ClientRect(HWND dialog, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
         "x" + std::to_string(r.bottom - r.top);
}

}  // namespace

std::vector<std::string> LayoutDifferences(HWND dialog) {
  std::vector<std::string> differences;
  HWND copy = CreateHiddenCopy();
  if (!copy) return {"no template 102 in the driver"};
  std::vector<HWND> theirs = ChildWindows(dialog);
  std::vector<HWND> ours = ChildWindows(copy);
  for (size_t i = 0; i < ours.size(); ++i) {
    int id = GetDlgCtrlID(ours[i]);
    std::string name = "control " + std::to_string(id);
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
      differences.push_back(name + " missing");
      continue;
    }
    if (i >= theirs.size() || theirs[i] != control) differences.push_back(name + " out of tab order");
    RECT want = ClientRect(copy, ours[i]);
    RECT got = ClientRect(dialog, control);
    if (std::memcmp(&want, &got, sizeof want) != 0)
      differences.push_back(name + " at " + Describe(got) + ", template " + Describe(want));
  }
  DestroyWindow(copy);
  return differences;
}
