// Dialog.h - CDialog (a modal dialog built from a dialog template), CDataExchange and DDX_Control.
//
// Messages reach the dialog only through HandleMessage, which catches every exception at the
// window-system boundary, ends the modal run and keeps the exception; DoModal rethrows it after
// the modal loop has returned. Needs the message map macros of MessageMap.h for derived classes.
#pragma once

#include <exception>

#include "platform/ui/Wnd.h"

class CDialog;

// Binds control objects to the dialog's controls. Only loading (control objects from the
// dialog) is used: the dialog keeps no member values that DDX would copy.
class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate)
      : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CDialog* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

// Attaches control to the dialog's control id; a template without that id is a programming
// error and throws std::logic_error naming the id.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  explicit CDialog(int templateId, CWnd* parent = nullptr) : m_TemplateId(templateId), m_pParentWnd(parent) {}
  virtual ~CDialog() = default;

  // Runs the dialog; returns the value given to EndDialog (IDOK, IDCANCEL), or -1 when the
  // dialog could not be created. An exception thrown by a handler is rethrown here.
  INT_PTR DoModal();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  int GetTemplateId() const { return m_TemplateId; }

  // The one entry of window messages. True when the dialog handled the message; result
  // then holds its value. Never throws.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 protected:
  virtual BOOL OnInitDialog();  // binds the controls (DoDataExchange); TRUE sets the focus
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  virtual void DoDataExchange(CDataExchange* dx) {}
  void OnPaint() { Default(); }
  void OnDestroy() {}

  // Leaves the current message to the window system's default handling.
  void Default() { m_UseDefault = true; }

  // The message map: derived classes replace it with BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP,
  // whose last step calls the base class's map.
  virtual bool ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  int m_TemplateId;
  CWnd* m_pParentWnd;
  bool m_UseDefault = false;
  std::exception_ptr m_PendingException;
};
