#include "Layout.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ReferenceDialog.h"
#include "Report.h"
#include "WindowFinder.h"

namespace {

struct Plan {
  short cx = 0, cy = 0;
  std::vector<PlannedControl> controls;
};

// Lines "dialog <width> <height>" and "<id> <class> <x> <y> <width> <height>";
// '#' starts a comment line.
bool ReadPlan(const std::wstring& file, Plan& plan, std::string& error) {
  FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) {
    error = "cannot read the layout plan " + Utf8(file);
    return false;
  }
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#' || line == "\r") continue;
    std::istringstream fields(line);
    std::string first, className;
    fields >> first;
    if (first == "dialog") {
      fields >> plan.cx >> plan.cy;
    } else {
      PlannedControl c{std::atoi(first.c_str()), L"", 0, 0, 0, 0};
      fields >> className >> c.x >> c.y >> c.cx >> c.cy;
      c.className = Wide(className);
      plan.controls.push_back(c);
    }
    if (fields.fail()) {
      error = "bad line in the layout plan: " + line;
      return false;
    }
  }
  return true;
}

RECT RectIn(HWND dialog, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

std::string Size(const RECT& r) {
  return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// Whether a control grew as the dialog lets a text that needs room grow: a label to the left
// (keeping its right edge, or giving up room from its right edge, and moving left, to make room
// for the list beside it), a list to the right and, behind its label, to the left; in its rows,
// inside the dialog.
bool GrewForItsText(const std::wstring& className, const RECT& planned, const RECT& shown,
                    const RECT& client) {
  if (shown.top != planned.top || shown.bottom != planned.bottom) return false;
  if (shown.left < client.left || shown.right > client.right) return false;
  if (className == L"static")
    return shown.left <= planned.left && shown.right <= planned.right &&
           (shown.left < planned.left || shown.right < planned.right);
  if (className == L"combobox") return shown.left <= planned.left && shown.right > planned.right;
  return false;
}

}  // namespace

std::vector<std::string> LayoutDifferences(HWND dialog, const std::wstring& planFile) {
  Plan plan;
  std::string error;
  if (!ReadPlan(planFile, plan, error)) return {error};
  HWND reference = CreateReferenceDialog(plan.cx, plan.cy, plan.controls);
  if (!reference) return {"cannot create the reference dialog"};
  std::vector<std::string> differences;
  RECT want, got;
  GetClientRect(reference, &want);
  GetClientRect(dialog, &got);
  if (std::memcmp(&want, &got, sizeof want) != 0)
    differences.push_back("dialog client area " + Size(got) + ", planned " + Size(want));
  std::vector<HWND> theirs = ChildWindows(dialog);
  if (theirs.size() != plan.controls.size())
    differences.push_back(std::to_string(theirs.size()) + " controls, planned " +
                          std::to_string(plan.controls.size()));
  for (size_t i = 0; i < plan.controls.size(); ++i) {
    int id = plan.controls[i].id;
    std::string name = "control " + std::to_string(id);
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
      differences.push_back(name + " missing");
      continue;
    }
    if (i >= theirs.size() || theirs[i] != control) differences.push_back(name + " out of tab order");
    RECT planned = RectIn(reference, GetDlgItem(reference, id));
    RECT shown = RectIn(dialog, control);
    if (std::memcmp(&planned, &shown, sizeof planned) != 0 &&
        !GrewForItsText(plan.controls[i].className, planned, shown, got))
      differences.push_back(name + " at " + Describe(shown) + ", planned " + Describe(planned));
  }
  DestroyWindow(reference);
  return differences;
}
