#include "platform/ui/WinApp.h"

#include <exception>

namespace {
CWinApp* g_TheApplication = nullptr;
}

CWinApp::CWinApp() { g_TheApplication = this; }

CWinApp::~CWinApp() {
  if (g_TheApplication == this) g_TheApplication = nullptr;
}

CWinApp* AfxGetApp() { return g_TheApplication; }

int AfxWinMain(CWinApp& app, HINSTANCE instance) {
  app.m_hInstance = instance;
  try {
    app.InitInstance();
  } catch (const std::exception& e) {
    ui::ShowMessageNarrow(nullptr, e.what(), "Error", MB_ICONERROR);
    return 1;
  } catch (...) {
    ui::ShowMessageNarrow(nullptr, "Unexpected error", "Error", MB_ICONERROR);
    return 1;
  }
  return 0;
}
