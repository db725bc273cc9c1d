// The dialog framework over real windows: DialogBoxParamW on the dialog's template, and the
// control calls as their Win32 messages.
#include <windows.h>

#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/UiBackend.h"
#include "platform/ui/win32/HandheldDialog.h"
#include "platform/ui/win32/PadInput.h"

namespace {

// The dialog procedure: the only place where the window system calls into the framework.
// HandleMessage never throws, so no exception crosses into the window system.
INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CDialog* dialog = nullptr;
  if (message == WM_INITDIALOG) {
    dialog = reinterpret_cast<CDialog*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, (LONG_PTR)dialog);
    dialog->m_hWnd = window;
  } else {
    dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  if (!dialog) return FALSE;

  LRESULT result = 0;
  bool handled = dialog->HandleMessage(message, wParam, lParam, result);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    dialog->m_hWnd = nullptr;
  }
  if (!handled) return FALSE;
  // These messages return their value directly; all others through DWLP_MSGRESULT.
  if (message == WM_INITDIALOG || message == WM_QUERYDRAGICON) return (INT_PTR)result;
  SetWindowLongPtrW(window, DWLP_MSGRESULT, (LONG_PTR)result);
  return TRUE;
}

}  // namespace

namespace ui {

// A game controller answers every dialog and message box of the program, from the first one on.
INT_PTR RunModal(CDialog& dialog, HWND parent) {
  pad::StartPadInput();
  // On a handheld, a copy of the template with a larger font; elsewhere the template itself.
  std::vector<DWORD> handheld = handheld::HandheldTemplate(ResourceModule(), dialog.GetTemplateId());
  if (!handheld.empty())
    return DialogBoxIndirectParamW(ResourceModule(), reinterpret_cast<LPCDLGTEMPLATEW>(handheld.data()),
                                   parent, DialogProcedure, (LPARAM)&dialog);
  return DialogBoxParamW(ResourceModule(), MAKEINTRESOURCEW(dialog.GetTemplateId()), parent, DialogProcedure,
                         (LPARAM)&dialog);
}

void EndModal(HWND dialog, INT_PTR result) { ::EndDialog(dialog, result); }

HWND GetControl(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(window, message, wParam, lParam);
}

void SetText(HWND window, const WChar* text) { ::SetWindowTextW(window, text); }

void SetPosition(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  ::SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}

bool IsMinimized(HWND window) { return ::IsIconic(window) != FALSE; }

RECT ClientRect(HWND window) {
  RECT rect = {0, 0, 0, 0};
  ::GetClientRect(window, &rect);
  return rect;
}

int SystemMetric(int index) { return ::GetSystemMetrics(index); }

int ShowMessage(HWND owner, const WChar* text, const WChar* caption, UINT type) {
  pad::StartPadInput();
  return ::MessageBoxW(owner, text, caption, type);
}

int ShowMessageNarrow(HWND owner, const char* text, const char* caption, UINT type) {
  pad::StartPadInput();
  return ::MessageBoxA(owner, text, caption, type);
}

HINSTANCE ResourceModule() { return ::GetModuleHandleW(nullptr); }

HICON LoadIconResource(HINSTANCE module, int id) { return ::LoadIconW(module, MAKEINTRESOURCEW(id)); }

int LoadText(HINSTANCE module, int id, WChar* buffer, int bufferSize) {
  return ::LoadStringW(module, (UINT)id, buffer, bufferSize);
}

HDC BeginPaintDC(HWND window, void*& paintState) {
  PAINTSTRUCT* paint = new PAINTSTRUCT();
  paintState = paint;
  return ::BeginPaint(window, paint);
}

void EndPaintDC(HWND window, void* paintState) {
  PAINTSTRUCT* paint = static_cast<PAINTSTRUCT*>(paintState);
  ::EndPaint(window, paint);
  delete paint;
}

void DrawIconAt(HDC dc, int x, int y, HICON icon) { ::DrawIcon(dc, x, y, icon); }

}  // namespace ui
