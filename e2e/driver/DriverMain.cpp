// DriverMain.cpp - the end-to-end driver: runs a list of steps against the
// options dialog of another process and writes what it sees to a report.
//
//   HalvoDriver.exe <report file> <step>...
//
//   wait-dialog[=ms]      wait for the options dialog to be shown
//   read                  caption, window styles and every control
//   check-lists[=<W>x<H>:<bits>:<Hz>]  the adapter and resolution lists against
//                         Direct3D 9; the mode named is cfg\game.cfg's, which the
//                         list keeps, marked, where Direct3D lacks it
//   check-layout=<file>   dialog size, control rectangles and tab order against
//                         the plan in the file (e2e/expected/layout.txt)
//   check-fit[=<file>]    whether every text fits its control; every measure
//                         goes to the file when one is named
//   check-drawn[=<file>]  whether every text is drawn whole on the screen; every
//                         measure goes to the file when one is named, and each
//                         control's crop of the screen beside it (<file>-<id>.bmp)
//   accessibility         the tab order walked through oleacc: each control's name,
//                         role, state and description
//   check-on-screen       whether the whole dialog lies on the screen
//   check-text-height[=<file>]  whether the dialog font's em is at least 9 pixels;
//                         its measures go to the file when one is named
//   check-vulkan[=<file>] whether Direct3D 9 names its adapters after the Vulkan
//                         devices, as DXVK does; the names and every mode
//                         Direct3D lists go to the file when one is named
//   system                Windows version, DPI and screen size as the program sees them
//   click=<id>            press a button of the dialog (BM_CLICK)
//   choose=<id>:<index>   pick an entry of a combo box, which tells the dialog
//                         as a pick with the mouse does (CBN_SELCHANGE)
//   selected=<id>         the selected entry of a combo box: index and text
//   key=<name>            escape, enter or alt+<letter>, sent to the dialog
//   close                 WM_SYSCOMMAND SC_CLOSE
//   closebox              a mouse click on the close box
//   wait-messagebox[=ms]  wait for a message box and report it
//   answer=<id>           press a button of that message box
//   wait-closed[=ms]      wait until the dialog is gone
//   foreground            bring the dialog to the front
//   wait-focus=<id>       wait until that control of the dialog has the focus
//   wait-checked=<id>     wait until that check box is ticked
//   focus                 which control has the focus, and whether focus cues show
//   wait-box-closed[=ms]  wait until the message box is gone
//   touch=<file>          create the (empty) file, a signal to the stand-in pad's script
//   hold=<file>           keep the file open for reading, denying writers, until
//                         the driver ends (a read-only file even for root, who
//                         may write to files without write permission)
//   hold-for=<ms>:<share>:<file>  keep the file open for reading, sharing what
//                         <share> names (r read, w write, d delete), and let it go
//                         after <ms> while the next steps run, as a virus scanner,
//                         an indexer or a sync client does
//   geometry=<file>       write the dialog's screen rectangle as WxH+X+Y (for
//                         cropping screenshots) to the file
//   sleep=<ms>
//   minimize              minimise the dialog, as the taskbar does
//   own-window            show a window of the driver's own and bring it to the front
//   cwd                   the working directory, as Wine handed it to the driver
//   cd=<folder>           make the folder (a Windows path) the working directory
//   cd-short              make the working directory's 8.3 short name the working
//                         directory, and report whether it is spelled otherwise
//   start=<program>       start the program (a Windows path) in the working directory
//                         and wait for it to end: whether it did, and its exit code
//   front[=ms]            wait until the dialog is no longer minimised and the driver's
//                         window no longer in front, then report both: the dialog's state
//                         and which window is in front
//   count-dialogs[=n]     wait until n options dialogs are shown, then report how many are
//
// The exit code is 0 when every step succeeded, 2 when one failed (the report
// then ends with a line starting "FAILED"), 1 for a bad command line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Accessibility.h"
#include "DialogReport.h"
#include "DrawnText.h"
#include "FitCheck.h"
#include "FocusReport.h"
#include "Input.h"
#include "Layout.h"
#include "Report.h"
#include "SecondStart.h"
#include "TextHeight.h"
#include "VulkanAdapters.h"
#include "WindowFinder.h"

namespace {

const DWORD kDefaultTimeoutMs = 20000;

std::string Number(long long value) { return std::to_string(value); }

// A colour as the registry spells it: red, green and blue.
std::string RegistryColour(COLORREF colour) {
  return Number(GetRValue(colour)) + " " + Number(GetGValue(colour)) + " " + Number(GetBValue(colour));
}

// Whether colour lies between from and to in every channel, as the edge of an antialiased
// glyph does (a thin font's darkest pixel may not reach the text colour), and is not from.
bool Blends(COLORREF colour, COLORREF from, COLORREF to) {
  auto between = [](int value, int a, int b) {
    return value >= std::min(a, b) - 2 && value <= std::max(a, b) + 2;
  };
  return colour != from && between(GetRValue(colour), GetRValue(from), GetRValue(to)) &&
         between(GetGValue(colour), GetGValue(from), GetGValue(to)) &&
         between(GetBValue(colour), GetBValue(from), GetBValue(to));
}

DWORD Timeout(const std::string& value) {
  return value.empty() ? kDefaultTimeoutMs : static_cast<DWORD>(std::strtoul(value.c_str(), nullptr, 10));
}

class Driver {
 public:
  explicit Driver(Report& report) : report_(report) {}
  ~Driver() {
    for (HANDLE file : held_) CloseHandle(file);
    for (HANDLE thread : releasers_) {
      WaitForSingleObject(thread, INFINITE);
      CloseHandle(thread);
    }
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
      HANDLE file = CreateFileW(Wide(value).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file == INVALID_HANDLE_VALUE) return Fail("cannot open " + value);
      held_.push_back(file);
      return true;
    }
    if (name == "hold-for") return HoldFor(value);
    if (name == "system") {
      ReportSystem();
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
    if (name == "wait-box-closed") {
      if (!box_) return Fail("no message box to wait for");
      if (!WaitUntilGone(box_, Timeout(value))) return Fail("message box stayed open");
      report_.Line("message box closed");
      return true;
    }
    if (name == "touch") {
      Report signal(Wide(value).c_str());
      return signal.IsOpen() || Fail("cannot write " + value);
    }
    if (name == "own-window") {
      own_ = ShowOwnWindow();
      return own_ || Fail("cannot show a window of the driver's own");
    }
    if (name == "cd") {
      return SetCurrentDirectoryW(Wide(value).c_str()) || Fail("cannot enter " + value);
    }
    if (name == "cwd") {
      wchar_t current[MAX_PATH];
      DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
      if (length == 0 || length >= MAX_PATH) return Fail("cannot read the working directory");
      report_.Line("working directory " + Quoted(current));
      return true;
    }
    if (name == "cd-short") return EnterShortName();
    if (name == "start")
      return StartAndWait(report_, Wide(value), "second start", kDefaultTimeoutMs) ||
             Fail("cannot start " + value);
    if (name == "front") {
      if (!dialog_) dialog_ = FindOptionsDialog();
      ReportFront(report_, dialog_, own_, value.empty() ? 5000 : Timeout(value));
      return true;
    }
    if (name == "count-dialogs") {
      int wanted = std::atoi(value.c_str());
      DWORD start = GetTickCount();
      while (CountOptionsDialogs() < wanted && GetTickCount() - start < kDefaultTimeoutMs) PumpMessages(50);
      report_.Line("options dialogs shown: " + Number(CountOptionsDialogs()));
      return true;
    }
    if (name == "check-vulkan") {
      CheckVulkanAdapters(report_, value);
      return true;
    }
    if (!dialog_ && !(dialog_ = FindOptionsDialog())) return Fail("no options dialog for " + step);
    if (name == "read") {
      ReadDialog(report_, dialog_);
      return true;
    }
    if (name == "geometry") {
      RECT r;
      GetWindowRect(dialog_, &r);
      Report geometry(Wide(value).c_str());
      geometry.Line(Number(r.right - r.left) + "x" + Number(r.bottom - r.top) + "+" + Number(r.left) + "+" +
                    Number(r.top));
      return geometry.IsOpen() || Fail("cannot write " + value);
    }
    if (name == "rect") {  // rect=<id>:<file>: a control's rectangle on the screen, as geometry gives it
      size_t colon = value.find(':');
      HWND control = colon == std::string::npos ? nullptr : GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!control) return Fail("dialog has no control " + value);
      RECT r;
      GetWindowRect(control, &r);
      Report rect(Wide(value.substr(colon + 1)).c_str());
      rect.Line(Number(r.right - r.left) + "x" + Number(r.bottom - r.top) + "+" + Number(r.left) + "+" +
                Number(r.top));
      return rect.IsOpen() || Fail("cannot write " + value);
    }
    if (name == "default-frame") {  // default-frame=<id>: whether the button is drawn as the default one
      HWND button = GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!button) return Fail("dialog has no control " + value);
      bool framed = (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
      report_.Line("control " + value + " default frame: " + (framed ? "yes" : "no"));
      return true;
    }
    if (name == "check-layout") {
      std::vector<std::string> differences = LayoutDifferences(dialog_, Wide(value));
      report_.Line(std::string("layout as planned: ") + (differences.empty() ? "yes" : "no"));
      for (const std::string& difference : differences) report_.Line("  " + difference);
      return true;
    }
    if (name == "check-fit") return ReportFit(value);
    if (name == "check-drawn") return ReportDrawn(value);
    if (name == "accessibility") return ReportAccessibility();
    if (name == "check-on-screen") {
      RECT r;
      GetWindowRect(dialog_, &r);
      bool inside = r.left >= 0 && r.top >= 0 && r.right <= GetSystemMetrics(SM_CXSCREEN) &&
                    r.bottom <= GetSystemMetrics(SM_CYSCREEN);
      report_.Line(std::string("dialog on screen: ") + (inside ? "yes" : "no"));
      return true;
    }
    if (name == "check-text-height") return ReportTextHeight(value);
    if (name == "check-lists") {
      SavedMode saved;
      if (!value.empty() && std::sscanf(value.c_str(), "%ux%u:%u:%u", &saved.width, &saved.height,
                                        &saved.bits, &saved.refresh) != 4)
        return Fail("cannot read the mode " + value);
      return CheckLists(report_, dialog_, saved);
    }
    if (name == "foreground") return MakeForeground(dialog_) || Fail("the dialog did not come to the front");
    if (name == "wait-focus") {
      HWND control = GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!control) return Fail("dialog has no control " + value);
      DWORD start = GetTickCount();
      while (FocusedControl(dialog_) != control && GetTickCount() - start < kDefaultTimeoutMs)
        PumpMessages(20);
      return FocusedControl(dialog_) == control || Fail("control " + value + " did not get the focus");
    }
    if (name == "wait-checked") {
      HWND box = GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!box) return Fail("dialog has no control " + value);
      DWORD start = GetTickCount();
      while (SendMessageW(box, BM_GETCHECK, 0, 0) != BST_CHECKED &&
             GetTickCount() - start < kDefaultTimeoutMs)
        PumpMessages(20);
      return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED ||
             Fail("control " + value + " stayed unticked");
    }
    if (name == "focus") {
      report_.Line(DescribeFocus(dialog_));
      return true;
    }
    if (name == "click") {
      HWND button = GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!button) return Fail("dialog has no control " + value);
      PostMessageW(button, BM_CLICK, 0, 0);
      return true;
    }
    if (name == "choose") {
      int id = std::atoi(value.c_str());
      size_t colon = value.find(':');
      HWND box = GetDlgItem(dialog_, id);
      if (!box || colon == std::string::npos) return Fail("cannot choose " + value);
      int index = std::atoi(value.c_str() + colon + 1);
      if (SendMessageW(box, CB_SETCURSEL, index, 0) != index) return Fail("combo box has no entry " + value);
      SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
      return true;
    }
    if (name == "selected") {
      HWND box = GetDlgItem(dialog_, std::atoi(value.c_str()));
      if (!box) return Fail("dialog has no control " + value);
      LRESULT index = SendMessageW(box, CB_GETCURSEL, 0, 0);
      std::wstring text;
      if (index >= 0) {
        text.resize(static_cast<size_t>(SendMessageW(box, CB_GETLBTEXTLEN, index, 0)) + 1);
        SendMessageW(box, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(lstrlenW(text.c_str()));
      }
      report_.Line("control " + value + " selected " + Number(index) + " " + Quoted(text));
      return true;
    }
    if (name == "minimize") return Minimize(dialog_) || Fail("the dialog did not minimise");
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
  struct Release {
    HANDLE file;
    DWORD milliseconds;
  };
  static DWORD WINAPI ReleaseLater(LPVOID parameter) {
    Release* release = static_cast<Release*>(parameter);
    Sleep(release->milliseconds);
    CloseHandle(release->file);
    delete release;
    return 0;
  }
  // <ms>:<share>:<file>
  bool HoldFor(const std::string& value) {
    size_t first = value.find(':');
    size_t second = first == std::string::npos ? first : value.find(':', first + 1);
    if (second == std::string::npos) return Fail("hold-for needs <ms>:<share>:<file>");
    DWORD share = 0;
    for (char letter : value.substr(first + 1, second - first - 1))
      share |= letter == 'r'   ? FILE_SHARE_READ
               : letter == 'w' ? FILE_SHARE_WRITE
               : letter == 'd' ? FILE_SHARE_DELETE
                               : 0;
    std::string path = value.substr(second + 1);
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Fail("cannot open " + path);
    Release* release = new Release{file, Timeout(value.substr(0, first))};
    HANDLE thread = CreateThread(nullptr, 0, ReleaseLater, release, 0, nullptr);
    if (!thread) {
      CloseHandle(file);
      delete release;
      return Fail("cannot start the thread that lets " + path + " go");
    }
    releasers_.push_back(thread);
    return true;
  }

  // Texts that do not fit are report lines; the measures of all go to the file.
  bool ReportFit(const std::string& file) {
    std::vector<FitResult> results = CheckFit(dialog_);
    if (results.empty()) return Fail("no texts measured");
    Report details(file.empty() ? L"NUL" : Wide(file).c_str());
    int misfits = 0;
    for (const FitResult& r : results) {
      details.Line("control " + Number(r.id) + " " + Quoted(r.text) + " needs " + Number(r.needed.cx) + "x" +
                   Number(r.needed.cy) + ", has " + Number(r.available.cx) + "x" + Number(r.available.cy) +
                   (r.fits ? "" : ": does not fit"));
      if (r.fits) continue;
      ++misfits;
      report_.Line("text of control " + Number(r.id) + " " + Quoted(r.text) + " does not fit");
    }
    report_.Line(misfits ? "every other text fits its control" : "every text fits its control");
    return true;
  }

  // Texts drawn cut are report lines; the measures of all go to the file.
  bool ReportDrawn(const std::string& file) {
    std::wstring crops = file.empty() ? L"" : Wide(file.substr(0, file.rfind('.'))) + L"-";
    std::vector<DrawnTextResult> results = CheckDrawnText(dialog_, crops);
    if (results.empty()) return Fail("cannot read the dialog from the screen");
    Report details(file.empty() ? L"NUL" : Wide(file).c_str());
    int cut = 0, recoloured = 0;
    for (const DrawnTextResult& r : results) {
      bool systemColours = !r.isLabel || (r.background == GetSysColor(COLOR_3DFACE) &&
                                          Blends(r.ink, r.background, GetSysColor(COLOR_WINDOWTEXT)));
      details.Line("control " + Number(r.id) + " " + Quoted(r.text) + " drawn " + Number(r.drawnWidth) +
                   " px wide, rendered " + Number(r.renderedWidth) + " px, colours " + RegistryColour(r.ink) +
                   " on " + RegistryColour(r.background) + (r.whole ? "" : ": cut") +
                   (systemColours ? "" : ": not the system's"));
      if (!systemColours) {
        ++recoloured;
        report_.Line("label " + Number(r.id) + " " + Quoted(r.text) + " is not in the system's colours");
      }
      if (r.whole) continue;
      ++cut;
      report_.Line("text of control " + Number(r.id) + " " + Quoted(r.text) + " is not drawn whole");
    }
    report_.Line(cut ? "every other text is drawn whole" : "every text is drawn whole");
    if (!recoloured) report_.Line("every label is in the system's colours");
    return true;
  }

  bool ReportAccessibility() {
    std::vector<AccessibleControl> controls = WalkTabOrder(dialog_);
    if (controls.empty()) return Fail("no control in the tab order");
    for (const AccessibleControl& c : controls) {
      std::string line = "accessible " + Number(c.id) + ": ";
      if (!c.answered) {
        report_.Line(line + "no object");
        continue;
      }
      line += "name " + (c.name.empty() ? std::string("none") : Quoted(c.name)) + ", role " +
              (c.role.empty() ? std::string("none") : Utf8(c.role)) + ", state " +
              (c.state.empty() ? "none" : c.state);
      if (!c.description.empty()) line += ", description " + Quoted(c.description);
      report_.Line(line);
    }
    return true;
  }

  // The font's em (cell less internal leading) at the screen's DPI: a font measure, not a letter's
  // height, which the matrix measures in screenshots (measure_letters).
  bool ReportTextHeight(const std::string& file) {
    TextHeight height;
    if (!MeasureTextHeight(height)) return Fail("cannot measure the text");
    Report details(file.empty() ? L"NUL" : Wide(file).c_str());
    details.Line("text " + Number(height.emPixels) + " px tall, capitals " + Number(height.capitalPixels) +
                 " px");
    report_.Line(std::string("font em at least 9 px: ") + (height.emPixels >= 9 ? "yes" : "no"));
    return true;
  }

  // RtlGetVersion, unlike GetVersionEx, reports the version whatever the manifest says.
  void ReportSystem() {
    RTL_OSVERSIONINFOW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    auto get = reinterpret_cast<LONG(WINAPI*)(RTL_OSVERSIONINFOW*)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    if (get) get(&version);
    report_.Line("windows " + Number(version.dwMajorVersion) + "." + Number(version.dwMinorVersion) + "." +
                 Number(version.dwBuildNumber));
    HDC screen = GetDC(nullptr);
    report_.Line("dpi " + Number(GetDeviceCaps(screen, LOGPIXELSX)));
    ReleaseDC(nullptr, screen);
    report_.Line("screen " + Number(GetSystemMetrics(SM_CXSCREEN)) + "x" +
                 Number(GetSystemMetrics(SM_CYSCREEN)));
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    report_.Line(std::string("wow64 ") + (wow64 ? "yes" : "no"));
  }

  // The folder stays the same; only its spelling in the working directory changes.
  bool EnterShortName() {
    wchar_t longName[MAX_PATH], shortName[MAX_PATH], entered[MAX_PATH];
    DWORD length = GetCurrentDirectoryW(MAX_PATH, longName);
    if (length == 0 || length >= MAX_PATH) return Fail("cannot read the working directory");
    length = GetShortPathNameW(longName, shortName, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return Fail("the working directory has no short name");
    if (!SetCurrentDirectoryW(shortName)) return Fail("cannot enter the short name");
    GetCurrentDirectoryW(MAX_PATH, entered);
    const bool spelledShort = lstrcmpiW(entered, shortName) == 0 && lstrcmpiW(entered, longName) != 0;
    report_.Line(std::string("working directory spelled by its short name: ") +
                 (spelledShort ? "yes" : "no"));
    return true;
  }

  bool Fail(const std::string& why) {
    report_.Line("FAILED: " + why);
    return false;
  }

  Report& report_;
  HWND dialog_ = nullptr;
  HWND box_ = nullptr;
  HWND own_ = nullptr;  // the driver's own window (own-window)
  std::vector<HANDLE> held_;
  std::vector<HANDLE> releasers_;  // threads that let held files go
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
