// PaintDC.h - CPaintDC, the device context of one WM_PAINT, released when it goes out of scope.
#pragma once

#include "platform/ui/Wnd.h"

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window) : m_Window(window->m_hWnd) { m_hDC = ui::BeginPaintDC(m_Window, m_State); }
  ~CPaintDC() { ui::EndPaintDC(m_Window, m_State); }
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  void DrawIcon(int x, int y, HICON icon) { ui::DrawIconAt(m_hDC, x, y, icon); }

 private:
  HWND m_Window;
  HDC m_hDC = nullptr;
  void* m_State = nullptr;
};
