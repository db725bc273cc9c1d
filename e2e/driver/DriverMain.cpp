// DriverMain.cpp - the end-to-end driver: runs a list of steps against the
// options dialog of another process and writes what it sees to a report.
//
//   HalvoDriver.exe <report file> <step>...
//
//   wait-dialog[=ms]      wait for the options dialog to be shown
//   read                  caption, window styles and every control
//   check-lists           the adapter and resolution lists against Direct3D 9
//   check-layout=<file>   dialog size, control rectangles and tab order against
//                         the plan in the file (e2e/expected/layout.txt)
//   check-fit[=<file>]    whether every text fits its control; every measure
//                         goes to the file when one is named
//   check-on-screen       whether the whole dialog lies on the screen
//   check-vulkan[=<file>] whether Direct3D 9 names its adapters after the Vulkan
//                         devices, as DXVK does; the names and every mode
//                         Direct3D lists go to the file when one is named
//   system                Windows version, DPI and screen size as the program sees them
//   click=<id>            press a button of the dialog (BM_CLICK)
//   choose=<id>:<index>   pick an entry of a combo box, which tells the dialog
//                         as a pick with the mouse does (CBN_SELCHANGE)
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
//   minimize              minimise the dialog, as the taskbar does
//   own-window            show a window of the driver's own and bring it to the front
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

#include <cstdlib>
#include <string>
#include <vector>

#include "DialogReport.h"
#include "FitCheck.h"
#include "Input.h"
#include "Layout.h"
#include "Report.h"
#include "SecondStart.h"
#include "VulkanAdapters.h"
#include "WindowFinder.h"

namespace {

const DWORD kDefaultTimeoutMs = 20000;

std::string Number(long long value) { return std::to_string(value); }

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
      HANDLE file = CreateFileW(Wide(value).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file == INVALID_HANDLE_VALUE) return Fail("cannot open " + value);
      held_.push_back(file);
      return true;
    }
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
    if (name == "own-window") {
      own_ = ShowOwnWindow();
      return own_ || Fail("cannot show a window of the driver's own");
    }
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
    if (name == "check-layout") {
      std::vector<std::string> differences = LayoutDifferences(dialog_, Wide(value));
      report_.Line(std::string("layout as planned: ") + (differences.empty() ? "yes" : "no"));
      for (const std::string& difference : differences) report_.Line("  " + difference);
      return true;
    }
    if (name == "check-fit") return ReportFit(value);
    if (name == "check-on-screen") {
      RECT r;
      GetWindowRect(dialog_, &r);
      bool inside = r.left >= 0 && r.top >= 0 && r.right <= GetSystemMetrics(SM_CXSCREEN) &&
                    r.bottom <= GetSystemMetrics(SM_CYSCREEN);
      report_.Line(std::string("dialog on screen: ") + (inside ? "yes" : "no"));
      return true;
    }
    if (name == "check-lists") return CheckLists(report_, dialog_);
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

  bool Fail(const std::string& why) {
    report_.Line("FAILED: " + why);
    return false;
  }

  Report& report_;
  HWND dialog_ = nullptr;
  HWND box_ = nullptr;
  HWND own_ = nullptr;  // the driver's own window (own-window)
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
