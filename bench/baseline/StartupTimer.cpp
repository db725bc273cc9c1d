// StartupTimer.cpp - HalvoStartupTimer.exe, the timer of the start-up
// benchmark. It starts each program in turn, in the current directory, and
// takes the time from CreateProcess to a visible top-level window of that
// process with the expected caption; then the process's peak working set;
// then closes the window (WM_SYSCOMMAND SC_CLOSE) and waits for the exit.
//
//   HalvoStartupTimer.exe <runs> <caption>[#<variant>]=<program> ...
//
// A variant names a second program with the same caption (the same program in another
// folder, beside other DLLs): the window is found by the caption, the lines carry both.
//
// The programs take turns within every round, so drift on the machine hits
// all of them alike, and each round starts one program further on, so that
// whatever a place in the round costs (what ran just before, what Wine is
// still tidying up) falls on every program alike.
//
// With the environment variable HALVO_SELCHANGE_ID set to
// a combo box id, each shown dialog also gets WM_COMMAND CBN_SELCHANGE of that
// control sent 200 times, then WM_NULL 200 times. Before that the dialog gets
// WM_APP with the entry count of the resolution list (1000) that the last
// dialog showed, which the template baseline rebuilds to on CBN_SELCHANGE;
// the baseline is then asked for an empty list and timed a third time.
//
// One line per run on standard output, tab-separated:
//   <caption> <run> <ms to shown> <ms to exit> <peak working set bytes>
//   [<us per CBN_SELCHANGE> <us per WM_NULL> <us per CBN_SELCHANGE, empty list>]
// The exit code is 0 when every run showed its window, 2 otherwise.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
const DWORD kTimeoutMs = 30000;
const int kMessageRounds = 200;
const int kResolutionListId = 1000;
const UINT kSetRebuildEntries = WM_APP;  // understood by the template baseline only

int g_ResolutionEntries = 0;  // entries of the resolution list after the last timed changes

struct Program {
  std::wstring label;    // <caption>[#<variant>], the first field of its lines
  std::wstring caption;  // the window's
  std::wstring path;
};

struct Search {
  DWORD processId;
  const std::wstring* caption;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
  Search* search = reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  WCHAR text[128];
  int length = GetWindowTextW(window, text, 128);
  if (std::wstring(text, length) != *search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Mean microseconds of one synchronous message to the dialog.
double MessageMicroseconds(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LARGE_INTEGER frequency) {
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  for (int i = 0; i < kMessageRounds; ++i) SendMessageW(dialog, message, wParam, lParam);
  QueryPerformanceCounter(&end);
  return 1000.0 * Milliseconds(start, end, frequency) / kMessageRounds;
}

bool RunOnce(const Program& program, int run, int selChangeId, LARGE_INTEGER frequency) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::wstring commandLine = L"\"" + program.path + L"\"";
  LARGE_INTEGER start, shown, ended;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(program.path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    fwprintf(stderr, L"cannot start %ls: error %lu\n", program.path.c_str(), GetLastError());
    return false;
  }
  Search search = {process.dwProcessId, &program.caption, nullptr};
  while (!search.found) {
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) break;
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
    QueryPerformanceCounter(&shown);
    if (Milliseconds(start, shown, frequency) > kTimeoutMs) break;
  }
  QueryPerformanceCounter(&shown);

  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);

  wchar_t messages[96] = L"";
  if (search.found && selChangeId > 0) {
    HWND combo = GetDlgItem(search.found, selChangeId);
    const WPARAM selChangeCommand = MAKEWPARAM(selChangeId, CBN_SELCHANGE);
    SendMessageW(search.found, kSetRebuildEntries, g_ResolutionEntries, 0);
    double selChange = MessageMicroseconds(search.found, WM_COMMAND, selChangeCommand,
                                           reinterpret_cast<LPARAM>(combo), frequency);
    double null = MessageMicroseconds(search.found, WM_NULL, 0, 0, frequency);
    if (HWND list = GetDlgItem(search.found, kResolutionListId))
      g_ResolutionEntries = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    SendMessageW(search.found, kSetRebuildEntries, 0, 0);
    double emptyList = MessageMicroseconds(search.found, WM_COMMAND, selChangeCommand,
                                           reinterpret_cast<LPARAM>(combo), frequency);
    swprintf(messages, 96, L"\t%.1f\t%.1f\t%.1f", selChange, null, emptyList);
  }

  if (search.found) PostMessageW(search.found, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0)
    TerminateProcess(process.hProcess, 1);
  QueryPerformanceCounter(&ended);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!search.found) {
    fwprintf(stderr, L"%ls: no window \"%ls\" was shown\n", program.path.c_str(), program.caption.c_str());
    return false;
  }
  wprintf(L"%ls\t%d\t%.2f\t%.2f\t%lu%ls\n", program.label.c_str(), run, Milliseconds(start, shown, frequency),
          Milliseconds(start, ended, frequency), static_cast<unsigned long>(memory.PeakWorkingSetSize),
          messages);
  fflush(stdout);
  return true;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    fwprintf(stderr, L"usage: HalvoStartupTimer.exe <runs> <caption>=<program> ...\n");
    return 1;
  }
  int runs = _wtoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    std::wstring argument = argv[i];
    size_t equals = argument.find(L'=');
    if (equals == std::wstring::npos) {
      fwprintf(stderr, L"not <caption>=<program>: %ls\n", argv[i]);
      return 1;
    }
    std::wstring label = argument.substr(0, equals);
    programs.push_back({label, label.substr(0, label.find(L'#')), argument.substr(equals + 1)});
  }
  const wchar_t* selChange = _wgetenv(L"HALVO_SELCHANGE_ID");
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  bool allShown = true;
  for (int run = 0; run < runs; ++run)
    for (size_t turn = 0; turn < programs.size(); ++turn) {
      const Program& program = programs[(run + turn) % programs.size()];
      allShown = RunOnce(program, run, selChange ? _wtoi(selChange) : 0, frequency) && allShown;
    }
  return allShown ? 0 : 2;
}
