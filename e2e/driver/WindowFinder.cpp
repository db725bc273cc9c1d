#include "WindowFinder.h"

namespace {

const wchar_t kDialogClass[] = L"#32770";
const int kMessageBoxTextId = 0xFFFF;
const int kSaveAndQuitId = 1003;
const int kBestPerformanceId = 1037;

struct Search {
  bool (*accept)(HWND);
  HWND found;
};

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM param) {
  Search* search = reinterpret_cast<Search*>(param);
  if (IsWindowVisible(window) && ClassNameOf(window) == kDialogClass && search->accept(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND FindTopLevel(bool (*accept)(HWND)) {
  Search search = {accept, nullptr};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool IsMessageBox(HWND window) { return GetDlgItem(window, kMessageBoxTextId) != nullptr; }

BOOL CALLBACK CountOptionsDialog(HWND window, LPARAM param) {
  if (IsWindowVisible(window) && IsOptionsDialog(window)) ++*reinterpret_cast<int*>(param);
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

bool IsOptionsDialog(HWND window) {
  return ClassNameOf(window) == kDialogClass && GetDlgItem(window, kSaveAndQuitId) &&
         GetDlgItem(window, kBestPerformanceId);
}

std::wstring WindowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(length + 1, L'\0');
  length = GetWindowTextW(window, &text[0], length + 1);
  text.resize(length > 0 ? length : 0);
  return text;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? length : 0);
}

HWND FindOptionsDialog() { return FindTopLevel(IsOptionsDialog); }

int CountOptionsDialogs() {
  int count = 0;
  EnumWindows(CountOptionsDialog, reinterpret_cast<LPARAM>(&count));
  return count;
}

HWND FindMessageBox() { return FindTopLevel(IsMessageBox); }

HWND WaitForWindow(HWND (*find)(), DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND window = find()) return window;
    if (GetTickCount() - start >= timeoutMs) return nullptr;
    Sleep(50);
  }
}

bool WaitUntilGone(HWND window, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (IsWindow(window)) {
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(50);
  }
  return true;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::vector<std::wstring> ComboEntries(HWND combo) {
  std::vector<std::wstring> entries;
  LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
    std::wstring text(length > 0 ? length + 1 : 1, L'\0');
    length = SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(length > 0 ? length : 0);
    entries.push_back(text);
  }
  return entries;
}
