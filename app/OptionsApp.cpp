#include "app/OptionsApp.h"

#include <cstring>
#include <exception>

#include "app/ErrorBoxes.h"
#include "app/LauncherStart.h"
#include "app/OptionsDlg.h"
#include "base/ErrorClass.h"
#include "framework/VRK_Base.h"
#include "platform/FolderLock.h"
#include "platform/Process.h"
#include "platform/ui/CommonControls.h"

namespace {

// The box of a thrown record, from its message cut to the record's size.
void ReportRecord(const char* message) {
  char text[1024];
  std::strncpy(text, message, sizeof(text) - 1);
  text[sizeof(text) - 1] = 0;
  ShowErrorReport(text);
}

}  // namespace

BOOL COptionsApp::InitInstance() {
  // One launcher per game folder, settled before anything is read or written (the log too):
  // two dialogs on one cfg\game.cfg would each save over the other's choice. A second start
  // shows the first one's window instead and ends.
  FolderLock gameFolder;
  if (!gameFolder.TakeForWorkingDirectory("HalvoOptions")) {
    gameFolder.ShowHolder();
    return FALSE;
  }
  AnnounceLauncherStart();

  INITCOMMONCONTROLSEX controls;
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);

  CWinApp::InitInstance();
  AfxEnableControlContainer();
  SetRegistryKey(W("Vom lokalen Anwendungs-Assistenten generierte Anwendungen"));

  StartedGame game;
  if (HasPlayOption(ProgramCommandLine())) game = PlayWithoutDialog();
  if (!game.Started()) {
    OfferLastGoodSettings();
    game = StartedByDialog(RunDialog());
  }
  WatchStartedGame(game, gameFolder);
  return FALSE;
}

long long COptionsApp::RunDialog() {
  COptionsDlg dialog;
  m_pMainWnd = &dialog;
  try {
    dialog.DoModal();
  } catch (ErrorMsg error) {
    ReportRecord(error.message);
  } catch (VRK_Error error) {
    // The graphics framework's record carries the same texts.
    ReportRecord(error.message);
  } catch (const std::exception& error) {
    // Memory that ran out, say: still a box in the player's language, not the framework's own.
    ReportRecord(error.what());
  }
  m_pMainWnd = nullptr;
  return dialog.m_StartedGame;
}
