// A pad's actions carried out on real windows, on the options dialog's template: a step on a
// list notifies the dialog as a player's pick does, A on a list presses nothing, Start on Cancel
// cancels and B cancels. The actions run from a timer once the dialog's loop runs, as the pad's
// polls do.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/win32/PadDialogActions.h"
#include "resources/resource.h"

namespace {

class PadProbeDialog : public CDialog {
 public:
  PadProbeDialog() : CDialog(IDD_OPTIONS_DIALOG) {}
  bool initialised = false;
  int played = 0;
  std::vector<int> shadowsPicks;  // the entry each CBN_SELCHANGE found selected
  int focusId = IDC_SHADOWS;
  std::vector<PadAction> actions;
  CComboBox m_Shadows;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    initialised = true;
    for (const wchar_t* entry : {L"a", L"b", L"c"}) m_Shadows.InsertString(-1, entry);
    m_Shadows.SetCurSel(0);
    SetPropW(m_hWnd, L"PadProbe", this);
    SetTimer(m_hWnd, 1, 10, OnTimer);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_SHADOWS, m_Shadows); }
  void OnShadowsChanged() { shadowsPicks.push_back(m_Shadows.GetCurSel()); }
  void OnPlay() {
    ++played;
    EndDialog(IDOK);
  }
  DECLARE_MESSAGE_MAP()

 private:
  // The pad's actions, then Cancel posted after them unless they ended the dialog.
  static void CALLBACK OnTimer(HWND window, UINT, UINT_PTR id, DWORD) {
    KillTimer(window, id);
    auto* dialog = static_cast<PadProbeDialog*>(GetPropW(window, L"PadProbe"));
    SetFocus(GetDlgItem(window, dialog->focusId));
    for (PadAction action : dialog->actions) ui::pad::CarryOut(window, action);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_SAVE_AND_QUIT, BN_CLICKED), 0);
  }
};

BEGIN_MESSAGE_MAP(PadProbeDialog, CDialog)
  ON_CBN_SELCHANGE(IDC_SHADOWS, OnShadowsChanged)
  ON_BN_CLICKED(IDOK, OnPlay)
  ON_BN_CLICKED(IDC_SAVE_AND_QUIT, OnCancel)
END_MESSAGE_MAP()

const char kNoWindowSystem[] = "the dialog could not be created: no window system (is DISPLAY set?)";

TEST(PadDialogActions, ListStepNotifiesAsAPlayersPick) {
  PadProbeDialog dialog;
  dialog.actions = {PadAction::Right, PadAction::Right, PadAction::Left};
  INT_PTR result = dialog.DoModal();
  if (!dialog.initialised) FAIL() << kNoWindowSystem;
  EXPECT_EQ(result, IDCANCEL);
  // Three notifications, posted: each handler finds the entry the last step left.
  EXPECT_EQ(dialog.shadowsPicks, (std::vector<int>{1, 1, 1}));
}

TEST(PadDialogActions, AOnAListPressesNothing) {
  PadProbeDialog dialog;
  dialog.actions = {PadAction::Press};
  dialog.DoModal();
  if (!dialog.initialised) FAIL() << kNoWindowSystem;
  EXPECT_EQ(dialog.played, 0);
  EXPECT_TRUE(dialog.shadowsPicks.empty());
}

TEST(PadDialogActions, StartPressesTheFocusedButtonElseTheDefault) {
  struct Case {
    int focus;
    PadAction action;
    INT_PTR result;
    int played;
  } cases[] = {
      {IDCANCEL, PadAction::Enter, IDCANCEL, 0},
      {IDC_SHADOWS, PadAction::Enter, IDOK, 1},
      {IDC_SHADOWS, PadAction::Cancel, IDCANCEL, 0},
  };
  for (const Case& c : cases) {
    PadProbeDialog dialog;
    dialog.focusId = c.focus;
    dialog.actions = {c.action};
    INT_PTR result = dialog.DoModal();
    if (!dialog.initialised) FAIL() << kNoWindowSystem;
    EXPECT_EQ(result, c.result) << c.focus;
    EXPECT_EQ(dialog.played, c.played) << c.focus;
  }
}

}  // namespace
