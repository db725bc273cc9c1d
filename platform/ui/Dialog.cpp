#include "platform/ui/Dialog.h"

#include <stdexcept>
#include <string>

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  HWND window = ui::GetControl(dx->m_pDlgWnd->m_hWnd, id);
  if (!window) throw std::logic_error("Dialog template has no control " + std::to_string(id));
  control.Attach(window);
}

INT_PTR CDialog::DoModal() {
  m_PendingException = nullptr;
  INT_PTR result = ui::RunModal(*this, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
  m_hWnd = nullptr;
  if (m_PendingException) {
    std::exception_ptr pending = m_PendingException;
    m_PendingException = nullptr;
    std::rethrow_exception(pending);
  }
  return result;
}

void CDialog::EndDialog(int result) { ui::EndModal(m_hWnd, result); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnInitDialog() { return UpdateData(FALSE); }

bool CDialog::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_INITDIALOG) {
    result = OnInitDialog();
    return true;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == IDOK) {
      OnOK();
      result = 0;
      return true;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      OnCancel();
      result = 0;
      return true;
    }
  }
  return false;
}

bool CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // A handler may send the dialog further messages; each keeps its own Default() request.
  bool outerUseDefault = m_UseDefault;
  m_UseDefault = false;
  result = 0;
  bool handled = false;
  try {
    handled = ProcessWindowMessage(message, wParam, lParam, result);
  } catch (...) {
    // Only the first exception leaves the dialog; it ends the modal run at once.
    if (!m_PendingException) m_PendingException = std::current_exception();
    if (m_hWnd) ui::EndModal(m_hWnd, -1);
    handled = true;
    m_UseDefault = false;
  }
  bool useDefault = m_UseDefault;
  m_UseDefault = outerUseDefault;
  return handled && !useDefault;
}
