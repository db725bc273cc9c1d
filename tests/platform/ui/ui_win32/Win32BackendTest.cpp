// The dialog framework over real windows, on the options dialog's template 102: controls give
// the results the in-memory backend gives, and an exception thrown by a handler leaves
// DoModal only after the window is gone, without crossing the window system.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/ui/Controls.h"
#include "platform/ui/MessageMap.h"
#include "resources/resource.h"
#include "tests/platform/ui/ComboBoxScenario.h"

namespace {

class ProbeDialog : public CDialog {
 public:
  ProbeDialog() : CDialog(IDD_OPTIONS_DIALOG) {}
  std::function<void(ProbeDialog&)> onInit;
  bool initialised = false;
  int destroyed = 0;
  CComboBox m_Shadows;
  CCheckBox m_Windowed;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    initialised = true;
    if (onInit) onInit(*this);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_SHADOWS, m_Shadows);
    DDX_Control(dx, IDC_WINDOWED, m_Windowed);
  }
  void OnThrow() { throw std::runtime_error("handler failed"); }
  void OnDestroy() {
    CDialog::OnDestroy();
    ++destroyed;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
  ON_BN_CLICKED(IDC_BEST_PERFORMANCE, OnThrow)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

// These tests need a window system: under Wine an X display (scripts/test.sh starts Xvfb).
// Without one the dialog cannot be created, and the test fails saying so.
const char kNoWindowSystem[] = "the dialog could not be created: no window system (is DISPLAY set?)";

// Runs the dialog; fails the test when the window system cannot create it.
#define RUN_OR_FAIL(dialog, result)                     \
  INT_PTR result = (dialog).DoModal();                  \
  if (!(dialog).initialised) FAIL() << kNoWindowSystem; \
  (void)result

}  // namespace

TEST(Win32Backend, ControlsAnswerAsTheInMemoryBackendDoes) {
  ProbeDialog dialog;
  std::vector<int> results;
  int checks[3] = {};
  dialog.onInit = [&](ProbeDialog& d) {
    results = RunComboBoxScenario(d.m_Shadows);
    d.m_Windowed.SetCheck(2);
    checks[0] = d.m_Windowed.GetCheck();
    d.m_Windowed.SetCheck(0);
    checks[1] = d.m_Windowed.GetCheck();
    d.m_Windowed.SetCheck(1);
    checks[2] = d.m_Windowed.GetCheck();
    d.EndDialog(IDCANCEL);
  };
  RUN_OR_FAIL(dialog, result);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(results, ExpectedComboBoxResults());
  EXPECT_EQ(checks[0], 1);
  EXPECT_EQ(checks[1], 0);
  EXPECT_EQ(checks[2], 1);
  EXPECT_EQ(dialog.destroyed, 1);
}

TEST(Win32Backend, ExceptionInAHandlerIsRethrownAfterTheDialogIsDestroyed) {
  ProbeDialog dialog;
  dialog.onInit = [](ProbeDialog& d) {
    PostMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BEST_PERFORMANCE, BN_CLICKED), 0);
  };
  bool thrown = false;
  try {
    dialog.DoModal();
  } catch (const std::runtime_error& e) {
    thrown = true;
    EXPECT_STREQ(e.what(), "handler failed");
  }
  if (!dialog.initialised) FAIL() << kNoWindowSystem;
  EXPECT_TRUE(thrown);
  EXPECT_EQ(dialog.destroyed, 1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(Win32Backend, ExceptionWhileOpeningEndsTheDialogBeforeItShows) {
  ProbeDialog dialog;
  bool visible = true;
  dialog.onInit = [&](ProbeDialog& d) {
    visible = IsWindowVisible(d.m_hWnd) != FALSE;
    throw std::logic_error("opening failed");
  };
  bool thrown = false;
  try {
    dialog.DoModal();
  } catch (const std::logic_error&) {
    thrown = true;
  }
  if (!dialog.initialised) FAIL() << kNoWindowSystem;
  EXPECT_TRUE(thrown);
  EXPECT_FALSE(visible);
  EXPECT_EQ(dialog.destroyed, 1);
}
