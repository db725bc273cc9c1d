#include "DialogReport.h"

#include <cwctype>
#include <string>
#include <vector>

#include "Direct3DModes.h"
#include "WindowFinder.h"
#include "resources/resource.h"

namespace {

// The options dialog's controls in template (tab) order.
const int kControlIds[] = {IDC_ADAPTER_LABEL,
                           IDC_ADAPTER,
                           IDC_RESOLUTION_LABEL,
                           IDC_RESOLUTION,
                           IDC_WINDOWED,
                           IDC_VSYNC,
                           IDC_SHADOWS_LABEL,
                           IDC_SHADOWS,
                           IDC_EFFECTS_LABEL,
                           IDC_EFFECTS,
                           IDC_NO_POST_RENDER_EFFECT,
                           IDC_VERTEX_PROCESSING_LABEL,
                           IDC_VERTEX_PROCESSING,
                           IDC_FF_PIPELINE_LABEL,
                           IDC_FF_PIPELINE,
                           IDC_SOUND_LABEL,
                           IDC_SOUND,
                           IDOK,
                           IDC_SAVE_AND_QUIT,
                           IDCANCEL,
                           IDC_SUBTITLES,
                           IDC_DISABLE_VIDEOS,
                           IDC_LANGUAGE_LABEL,
                           IDC_LANGUAGE,
                           IDC_BEST_PERFORMANCE,
                           IDC_HIGHEST_QUALITY};

std::string Number(long long value) { return std::to_string(value); }

bool IsCheckBox(HWND control) {
  LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_AUTOCHECKBOX || type == BS_CHECKBOX;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c);
  return text;
}

// The adapter entries are the machine's own names; they are written relative
// to Direct3D's, so that the report reads the same on every machine.
std::string AdapterEntry(size_t index, const std::wstring& text, const Direct3DFacts& facts) {
  if (index < facts.adapterNames.size()) {
    std::wstring expected = (index == 0 ? L"*" : L"") + facts.adapterNames[index];
    if (text == expected)
      return std::string("<Direct3D adapter ") + Number(index) + (index == 0 ? " with *>" : ">");
  }
  return Quoted(text);
}

void ReadControl(Report& report, HWND dialog, int id, const Direct3DFacts& facts) {
  HWND control = GetDlgItem(dialog, id);
  std::string head = "control " + Number(id);
  if (!control) {
    report.Line(head + " missing");
    return;
  }
  std::wstring className = Lower(ClassNameOf(control));
  if (className == L"combobox") {
    LRESULT selection = SendMessageW(control, CB_GETCURSEL, 0, 0);
    std::vector<std::wstring> entries = ComboEntries(control);
    report.Line(head + " combo selection " + Number(selection) + " count " + Number(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
      std::string text = id == IDC_ADAPTER ? AdapterEntry(i, entries[i], facts) : Quoted(entries[i]);
      report.Line("  entry " + Number(i) + " " + text);
    }
  } else if (className == L"button" && IsCheckBox(control)) {
    LRESULT state = SendMessageW(control, BM_GETCHECK, 0, 0);
    report.Line(head + " check " + Number(state) + " " + Quoted(WindowText(control)));
  } else if (className == L"button") {
    report.Line(head + " button " + Quoted(WindowText(control)));
  } else {
    report.Line(head + " " + Utf8(className) + " " + Quoted(WindowText(control)));
  }
}

}  // namespace

void ReadDialog(Report& report, HWND dialog) {
  LONG exStyle = GetWindowLongW(dialog, GWL_EXSTYLE);
  report.Line("dialog " + Quoted(WindowText(dialog)) + " class " + Quoted(ClassNameOf(dialog)));
  report.Line(std::string("topmost ") + ((exStyle & WS_EX_TOPMOST) ? "yes" : "no") + " appwindow " +
              ((exStyle & WS_EX_APPWINDOW) ? "yes" : "no"));
  Direct3DFacts facts = QueryDirect3D();
  for (int id : kControlIds) ReadControl(report, dialog, id, facts);
}

bool CheckLists(Report& report, HWND dialog, const SavedMode& saved) {
  Direct3DFacts facts = QueryDirect3D();
  if (!facts.available) {
    report.Line("FAILED: Direct3D 9 is not available to the driver");
    return false;
  }
  std::vector<std::wstring> adapters = ComboEntries(GetDlgItem(dialog, IDC_ADAPTER));
  bool adaptersMatch = adapters.size() == facts.adapterNames.size();
  for (size_t i = 0; adaptersMatch && i < adapters.size(); ++i)
    adaptersMatch = adapters[i] == (i == 0 ? L"*" : L"") + facts.adapterNames[i];
  report.Line(std::string("adapter list as Direct3D reports: ") + (adaptersMatch ? "yes" : "no"));

  HWND adapterCombo = GetDlgItem(dialog, IDC_ADAPTER);
  int adapter = static_cast<int>(SendMessageW(adapterCombo, CB_GETCURSEL, 0, 0));
  std::vector<std::wstring> shown = ComboEntries(GetDlgItem(dialog, IDC_RESOLUTION));
  std::wstring defaultEntry = shown.empty() ? std::wstring() : shown[0];
  std::vector<ExpectedEntry> expected = ExpectedResolutionEntries(adapter, defaultEntry, saved);
  bool modesMatch = shown.size() == expected.size();
  std::wstring marks[3];
  for (size_t i = 0; modesMatch && i < shown.size(); ++i) {
    const ExpectedEntry& entry = expected[i];
    if (entry.mark == ExpectedEntry::kNoMark) {
      modesMatch = shown[i] == entry.text;
      continue;
    }
    const std::wstring& text = shown[i];
    modesMatch = text.size() > entry.text.size() + 3 && text.compare(0, entry.text.size(), entry.text) == 0 &&
                 text.compare(entry.text.size(), 2, L" (") == 0 && text.back() == L')';
    std::wstring mark = modesMatch ? text.substr(entry.text.size() + 1) : L"";
    if (modesMatch && !marks[entry.mark].empty()) modesMatch = marks[entry.mark] == mark;
    marks[entry.mark] = mark;
  }
  if (modesMatch && !marks[ExpectedEntry::kScreenMark].empty())
    modesMatch = marks[ExpectedEntry::kScreenMark] != marks[ExpectedEntry::kSavedMark];
  report.Line(std::string("resolution list as Direct3D reports: ") + (modesMatch ? "yes" : "no"));
  if (!modesMatch)
    for (const ExpectedEntry& entry : expected)
      report.Line("  expected " + Quoted(entry.text) +
                  (entry.mark == ExpectedEntry::kScreenMark  ? " <screen mark>"
                   : entry.mark == ExpectedEntry::kSavedMark ? " <saved mark>"
                                                             : ""));
  return true;
}

// The owner is named by kind: the options dialog may own a box while it is
// still being set up and not yet shown.
void ReadMessageBox(Report& report, HWND box) {
  HWND owner = GetWindow(box, GW_OWNER);
  report.Line("messagebox " + Quoted(WindowText(box)) + " owner " +
              (owner == nullptr         ? "none"
               : IsOptionsDialog(owner) ? "dialog"
                                        : "other"));
  report.Line("  text " + Quoted(WindowText(GetDlgItem(box, 0xFFFF))));
  bool icon = false;
  for (HWND child : ChildWindows(box)) {
    std::wstring className = Lower(ClassNameOf(child));
    if (className == L"button" && IsWindowVisible(child))
      report.Line("  button " + Number(GetDlgCtrlID(child)) + " " + Quoted(WindowText(child)));
    else if (className == L"static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      icon = icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
  }
  report.Line(std::string("  icon ") + (icon ? "yes" : "no"));
}
