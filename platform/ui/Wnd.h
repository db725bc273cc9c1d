// Wnd.h - CWnd, the framework's handle of one window (dialog or control).
//
// A CWnd does not own its window: the dialog's template creates the windows, DoDataExchange
// attaches control objects to them, and the handles go back to null when the dialog is gone.
#pragma once

#include "platform/WideChar.h"
#include "platform/ui/UiBackend.h"

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  void Attach(HWND window) { m_hWnd = window; }

  void SetWindowText(const WChar* text) { ui::SetText(m_hWnd, text); }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ui::Send(m_hWnd, message, wParam, lParam);
  }
  HICON SetIcon(HICON icon, BOOL big) {
    return (HICON)ui::Send(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, (LPARAM)icon);
  }
  void SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    ui::SetPosition(m_hWnd, insertAfter, x, y, cx, cy, flags);
  }
  int MessageBox(const WChar* text, const WChar* caption, UINT type) {
    return ui::ShowMessage(m_hWnd, text, caption, type);
  }
  BOOL IsIconic() const { return ui::IsMinimized(m_hWnd); }
  void GetClientRect(RECT* rect) const { *rect = ui::ClientRect(m_hWnd); }

  HWND m_hWnd = nullptr;
};
