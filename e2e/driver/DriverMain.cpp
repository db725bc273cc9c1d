// DriverMain.cpp - the end-to-end driver: runs a list of steps against the
// options dialog of another process and writes what it sees to a report.
//
//   HalvoDriver.exe <report file> <step>...
//
//   wait-dialog[=ms]      wait for the options dialog to be shown
//   read                  caption, window styles and every control
//   check-lists           the adapter and resolution lists against Direct3D 9
//   check-layout          control rectangles and tab order against template 102
//   click=<id>            press a button of the dialog (BM_CLICK)
//   key=<name>            escape, enter or alt+<letter>, sent to the dialog
//   close                 WM_SYSCOMMAND SC_CLOSE
//   closebox              a mouse click on the close box
//   wait-messagebox[=ms]  wait for a message box and report it
//   answer=<id>           press a button of that message box
//   wait-closed[=ms]      wait until the dialog is gone
//   hold=<file>           keep the file open for reading, denying writers, until
//                         the driver ends (a read-only file even for root, who
//                         may write to files without write permission)
//   geometry=<file>       write the dialog's screen rectangle as WxH+X+Y (for
//                         cropping screenshots) to the file
//   sleep=<ms>
//
// The exit code is 0 when every step succeeded, 2 when one failed (the report
// then ends with a line starting "FAILED"), 1 for a bad command line.
#include <windows.h>

#include <cstdlib>
#include <cwctype>
#include <string>
#include <vector>

#include "Direct3DModes.h"
#include "Input.h"
#include "Layout.h"
#include "Report.h"
#include "WindowFinder.h"
#include "resources/resource.h"

namespace {

const DWORD kDefaultTimeoutMs = 20000;

// The options dialog's controls in template (tab) order.
const int kControlIds[] = {
    IDC_ADAPTER_LABEL, IDC_ADAPTER, IDC_RESOLUTION_LABEL, IDC_RESOLUTION, IDC_WINDOWED,
    IDC_VSYNC, IDC_SHADOWS_LABEL, IDC_SHADOWS, IDC_EFFECTS_LABEL, IDC_EFFECTS,
    IDC_NO_POST_RENDER_EFFECT, IDC_VERTEX_PROCESSING_LABEL, IDC_VERTEX_PROCESSING,
    IDC_FF_PIPELINE_LABEL, IDC_FF_PIPELINE, IDC_SOUND_LABEL, IDC_SOUND, IDOK, IDC_SAVE_AND_QUIT,
    IDCANCEL, IDC_SUBTITLES, IDC_DISABLE_VIDEOS, IDC_LANGUAGE_LABEL, IDC_LANGUAGE,
    IDC_BEST_PERFORMANCE, IDC_HIGHEST_QUALITY};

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

void ReadDialog(Report& report, HWND dialog) {
  LONG exStyle = GetWindowLongW(dialog, GWL_EXSTYLE);
  report.Line("dialog " + Quoted(WindowText(dialog)) + " class " + Quoted(ClassNameOf(dialog)));
  report.Line(std::string("topmost ") + ((exStyle & WS_EX_TOPMOST) ? "yes" : "no") +
              " appwindow " + ((exStyle & WS_EX_APPWINDOW) ? "yes" : "no"));
  Direct3DFacts facts = QueryDirect3D();
  for (int id : kControlIds) ReadControl(report, dialog, id, facts);
}

bool CheckLists(Report& report, HWND dialog) {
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
  std::vector<std::wstring> expected = ExpectedResolutionEntries(adapter, defaultEntry);
  bool modesMatch = shown == expected;
  report.Line(std::string("resolution list as Direct3D reports: ") + (modesMatch ? "yes" : "no"));
  if (!modesMatch)
    for (const std::wstring& entry : expected) report.Line("  expected " + Quoted(entry));
  return true;
}

// The owner is named by kind: the options dialog may own a box while it is
// still being set up and not yet shown.
void ReadMessageBox(Report& report, HWND box) {
  HWND owner = GetWindow(box, GW_OWNER);
  report.Line("messagebox " + Quoted(WindowText(box)) + " owner " +
              (owner == nullptr ? "none" : IsOptionsDialog(owner) ? "dialog" : "other"));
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

DWORD Timeout(const std::string& value) {
  return value.empty() ? kDefaultTimeoutMs : static_cast<DWORD>(std::strtoul(value.c_str(), nullptr, 10));
}

class Driver {
 public:
  explicit Driver(Report& report) : report_(report) {}
  ~Driver() {
    for (HANDLE file : held_) CloseHandle(file);
  }

  bool Run(const std::string& step) {
    size_t equals = step.find('=');
    std::string name = step.substr(0, equals);
    std::string value = equals == std::string::npos ? std::string() : step.substr(equals + 1);
    if (name == "sleep") {
      Sleep(Timeout(value));
      return true;
    }
    if (name == "hold") {
      std::wstring path(value.begin(), value.end());
      HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file == INVALID_HANDLE_VALUE) return Fail("cannot open " + value);
      held_.push_back(file);
      return true;
    }
    if (name == "wait-dialog") {
      dialog_ = WaitForWindow(FindOptionsDialog, Timeout(value));
      return dialog_ || Fail("no options dialog appeared");
    }
    if (name == "wait-messagebox") {
      box_ = WaitForWindow(FindMessageBox, Timeout(value));
      if (!box_) return Fail("no message box appeared");
      ReadMessageBox(report_, box_);
      return true;
    }
    if (name == "answer") {
      HWND button = box_ ? GetDlgItem(box_, std::atoi(value.c_str())) : nullptr;
      if (!button) return Fail("message box has no button " + value);
      PostMessageW(button, BM_CLICK, 0, 0);
      return WaitUntilGone(box_, kDefaultTimeoutMs) || Fail("message box stayed open");
    }
    if (!dialog_ && !(dialog_ = FindOptionsDialog())) return Fail("no options dialog for " + step);
    if (name == "read") {
      ReadDialog(report_, dialog_);
      return true;
    }
    if (name == "geometry") {
      RECT r;
      GetWindowRect(dialog_, &r);
      Report geometry(std::wstring(value.begin(), value.end()).c_str());
      geometry.Line(Number(r.right - r.left) + "x" + Number(r.bottom - r.top) + "+" + Number(r.left) +
                    "+" + Number(r.top));
      return geometry.IsOpen() || Fail("cannot write " + value);
    }
    if (name == "check-layout") {
      std::vector<std::string> differences = LayoutDifferences(dialog_);
      report_.Line(std::string("layout as template 102: ") + (differences.empty() ? "yes" : "no"));
      for (const std::string& difference : differences) report_.Line("  " + difference);
      return true;
    }
    if (name == "check-lists") return CheckLists(report_, dialog_);
    if (name == "click") {
      HWND button = GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!button) return Fail("dialog has no control " + value);
      PostMessageW(button, BM_CLICK, 0, 0);
      return true;
    }
    if (name == "key") return SendKey(dialog_, value) || Fail("could not send key " + value);
    if (name == "close") {
      PostMessageW(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    }
    if (name == "closebox") return ClickCloseBox(dialog_) || Fail("could not click the close box");
    if (name == "wait-closed") {
      if (!WaitUntilGone(dialog_, Timeout(value))) return Fail("dialog stayed open");
      report_.Line("dialog closed");
      return true;
    }
    return Fail("unknown step " + step);
  }

 private:
  bool Fail(const std::string& why) {
    report_.Line("FAILED: " + why);
    return false;
  }

  Report& report_;
  HWND dialog_ = nullptr;
  HWND box_ = nullptr;
  std::vector<HANDLE> held_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: HalvoDriver.exe <report file> <step>...\n", stderr);
    return 1;
  }
  Report report(argv[1]);
  if (!report.IsOpen()) {
    std::fputs("cannot write the report file\n", stderr);
    return 1;
  }
  Driver driver(report);
  for (int i = 2; i < argc; ++i)
    if (!driver.Run(Utf8(argv[i]))) return 2;
  return 0;
}
