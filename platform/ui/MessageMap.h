// MessageMap.h - message map macros: each map is a plain chain of ifs with typed handlers.
//
//   DECLARE_MESSAGE_MAP()                 in the class body
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)    in the .cpp, then the entries in their order,
//   END_MESSAGE_MAP()                     which falls back to the base class's map.
// The first matching entry handles the message.
#pragma once

#include "platform/ui/Dialog.h"

#define DECLARE_MESSAGE_MAP() \
 protected:                   \
  bool ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                       \
  bool theClass::ProcessWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) { \
    typedef baseClass MessageMapBase;                                                                \
    (void)lParam;

#define END_MESSAGE_MAP()                                                       \
  return MessageMapBase::ProcessWindowMessage(message, wParam, lParam, result); \
  }

// void OnPaint()
#define ON_WM_PAINT()        \
  if (message == WM_PAINT) { \
    OnPaint();               \
    result = 0;              \
    return true;             \
  }

// HICON OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()            \
  if (message == WM_QUERYDRAGICON) {     \
    result = (LRESULT)OnQueryDragIcon(); \
    return true;                         \
  }

// void OnDestroy()
#define ON_WM_DESTROY()        \
  if (message == WM_DESTROY) { \
    OnDestroy();               \
    result = 0;                \
    return true;               \
  }

// void handler() for a notification code of control id
#define ON_CONTROL(code, id, handler)                                                \
  if (message == WM_COMMAND && LOWORD(wParam) == (id) && HIWORD(wParam) == (code)) { \
    handler();                                                                       \
    result = 0;                                                                      \
    return true;                                                                     \
  }

#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_CBN_SELCHANGE(id, handler) ON_CONTROL(CBN_SELCHANGE, id, handler)
