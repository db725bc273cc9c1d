// WinApp.h - CWinApp, the application object: the framework's entry point runs its InitInstance.
//
// There is one application object per program: the entry point hands it to AfxWinMain, and
// its constructor registers it for AfxGetApp. The application keeps no settings of its own:
// SetRegistryKey only records the key, nothing is ever read or written under it.
#pragma once

#include <string>

#include "platform/WideChar.h"
#include "platform/ui/Wnd.h"

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Called once at start-up. FALSE ends the program at once instead of entering a message loop.
  virtual BOOL InitInstance() { return TRUE; }

  void SetRegistryKey(const WChar* key) { m_RegistryKey = key; }
  const std::basic_string<WChar>& GetRegistryKey() const { return m_RegistryKey; }

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;

 private:
  std::basic_string<WChar> m_RegistryKey;
};

CWinApp* AfxGetApp();

// Kept for the shape of a framework program: controls need no container here.
inline void AfxEnableControlContainer() {}

// The framework's program run: InitInstance of app, then the exit code. An exception that
// InitInstance lets through is reported in a message box "Error" instead of ending the
// program unhandled.
int AfxWinMain(CWinApp& app, HINSTANCE instance);
