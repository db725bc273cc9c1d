#include "SecondStart.h"

#include <vector>

#include "WindowFinder.h"

namespace {

const int kMessageBoxTextId = 0xFFFF;

// True once condition() holds, pumping messages meanwhile; false after timeoutMs.
template <class Condition>
bool WaitPumping(Condition condition, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start >= timeoutMs) return false;
    PumpMessages(50);
  }
  return true;
}

std::string FrontDescription(HWND dialog, HWND ownWindow) {
  HWND front = GetForegroundWindow();
  if (!front) return "none";
  if (front == ownWindow) return "the driver's window";
  if (dialog ? front == dialog : IsOptionsDialog(front)) return "options dialog";
  if (GetDlgItem(front, kMessageBoxTextId))
    return "message box " + Quoted(WindowText(GetDlgItem(front, kMessageBoxTextId)));
  return "another window";
}

}  // namespace

void PumpMessages(DWORD milliseconds) {
  DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  } while (GetTickCount() - start < milliseconds);
}

bool Minimize(HWND window) {
  ShowWindow(window, SW_MINIMIZE);
  return WaitPumping([window] { return IsIconic(window) != FALSE; }, 5000);
}

HWND ShowOwnWindow() {
  HWND window = CreateWindowExW(0, L"STATIC", L"HalvoDriver", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300,
                                200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  WaitPumping(
      [window] {
        SetForegroundWindow(window);
        return GetForegroundWindow() == window;
      },
      5000);
  return window;
}

bool StartAndWait(Report& report, const std::wstring& program, const std::string& label, DWORD timeoutMs) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return false;
  CloseHandle(process.hThread);
  bool ended =
      WaitPumping([&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, timeoutMs);
  report.Line(label + " ended by itself: " + (ended ? "yes" : "no"));
  if (ended) {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    report.Line(label + " exit code " + std::to_string(code));
  } else {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hProcess);
  return true;
}

void ReportFront(Report& report, HWND dialog, HWND ownWindow, DWORD timeoutMs) {
  WaitPumping([&] { return !(dialog && IsIconic(dialog)) && GetForegroundWindow() != ownWindow; }, timeoutMs);
  if (dialog) report.Line(std::string("dialog minimised: ") + (IsIconic(dialog) ? "yes" : "no"));
  report.Line("in front: " + FrontDescription(dialog, ownWindow));
}
