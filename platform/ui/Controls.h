// Controls.h - CStatic, CButton, CCheckBox and CComboBox: the controls of the options dialog.
//
// Each class offers only the operations the dialog uses on that kind of control, as thin
// calls of the control's messages; the results are the window system's (CB_ERR = -1 for a
// combo box without selection).
#pragma once

#include "platform/ui/Wnd.h"

class CStatic : public CWnd {};

class CButton : public CWnd {};

// A BS_AUTOCHECKBOX button: it toggles itself when clicked.
class CCheckBox : public CButton {
 public:
  void SetCheck(int state) { SendMessage(BM_SETCHECK, (WPARAM)state); }  // any state above 0 checks
  int GetCheck() { return (int)SendMessage(BM_GETCHECK); }               // 1 when checked, else 0
};

// A CBS_DROPDOWNLIST combo box. Entries stay at the index they were inserted at.
class CComboBox : public CWnd {
 public:
  int InsertString(int index, const WChar* text) {
    return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
  }
  int DeleteString(int index) { return (int)SendMessage(CB_DELETESTRING, (WPARAM)index); }
  int GetCount() { return (int)SendMessage(CB_GETCOUNT); }
  int GetCurSel() { return (int)SendMessage(CB_GETCURSEL); }
  // An index outside 0..count-1 leaves no entry selected.
  int SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)index); }
};
