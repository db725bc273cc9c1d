// OptionsApp.h - COptionsApp, the options program: runs the options dialog modally and is the
// one place where an error report thrown while the dialog runs is shown to the player.
#pragma once

#include "platform/ui/WinApp.h"

class COptionsApp : public CWinApp {
 public:
  // Runs the dialog unless another launcher runs for the same game folder, whose window it then
  // brings to the front; with -play starts the game without it when nothing needs asking. A game
  // started is watched for a while, without a window (app/LauncherStart.h). FALSE, so that the
  // program then ends.
  BOOL InitInstance() override;

 private:
  // Runs the options dialog modally and reports an error that ends it; the game it started, or
  // -1 for none.
  long long RunDialog();
};

extern COptionsApp theApp;
