// The dialog framework on the in-memory window system: controls answer like Win32 controls,
// message maps dispatch in order, and exceptions leave DoModal only after the window is gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Controls.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/memory/MemoryUi.h"
#include "tests/platform/ui/ComboBoxScenario.h"

using ui::memory::ControlKind;
using ui::memory::DialogSession;

namespace {

const int kTemplate = 900;
const int kList = 10, kThrow = 11, kCheck = 12, kMissing = 99;

class ProbeDialog : public CDialog {
 public:
  explicit ProbeDialog(int boundId = kList) : CDialog(kTemplate), m_BoundId(boundId) {}
  int destroyed = 0;
  int firstHandler = 0;
  int secondHandler = 0;
  CComboBox m_List;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, m_BoundId, m_List); }
  void OnThrow() { throw std::runtime_error("handler failed"); }
  void OnFirst() { ++firstHandler; }
  void OnSecond() { ++secondHandler; }
  void OnDestroy() {
    CDialog::OnDestroy();
    ++destroyed;
  }
  // Leaves painting to the window system, then sends itself a message it handles.
  void OnPaint() {
    CDialog::OnPaint();
    SendMessage(WM_QUERYDRAGICON);
  }
  HICON OnQueryDragIcon() { return nullptr; }
  DECLARE_MESSAGE_MAP()

 private:
  int m_BoundId;
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
  ON_BN_CLICKED(kThrow, OnThrow)
  ON_BN_CLICKED(kCheck, OnFirst)
  ON_BN_CLICKED(kCheck, OnSecond)
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

class DialogFrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::memory::Reset();
    ui::memory::RegisterTemplate(kTemplate, W("Probe"),
                                 {{kList, ControlKind::ComboBox, nullptr},
                                  {kThrow, ControlKind::Button, W("Throw")},
                                  {kCheck, ControlKind::CheckBox, W("Check")}});
  }
  void TearDown() override { ui::memory::Reset(); }
};

}  // namespace

TEST_F(DialogFrameworkTest, ComboBoxAnswersLikeAWin32DropDownList) {
  ProbeDialog dialog;
  std::vector<int> results;
  ui::memory::SetModalScript([&](DialogSession& session) {
    results = RunComboBoxScenario(dialog.m_List);
    EXPECT_EQ(session.Control(kList).entries, (std::vector<ui::memory::Text>{W("b"), W("d")}));
    session.PressEscape();
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(results, ExpectedComboBoxResults());
}

TEST_F(DialogFrameworkTest, FirstMatchingEntryHandlesAndUnmappedCommandsReachTheBase) {
  ProbeDialog dialog;
  ui::memory::SetModalScript([&](DialogSession& session) {
    session.Click(kCheck);
    EXPECT_EQ(session.Control(kCheck).check, 1);
    session.PressEnter();  // IDOK is not in the map: CDialog::OnOK ends the dialog
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.firstHandler, 1);
  EXPECT_EQ(dialog.secondHandler, 0);
  EXPECT_EQ(dialog.destroyed, 1);
}

TEST_F(DialogFrameworkTest, ExceptionInAHandlerLeavesDoModalAfterTheWindowIsDestroyed) {
  ProbeDialog dialog;
  bool clickedAfterThrow = false;
  ui::memory::SetModalScript([&](DialogSession& session) {
    session.Click(kThrow);
    clickedAfterThrow = true;
    session.Click(kCheck);  // the dialog has ended: nothing happens
  });
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
  EXPECT_TRUE(clickedAfterThrow);
  EXPECT_EQ(dialog.firstHandler, 0);
  EXPECT_EQ(dialog.destroyed, 1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  // The dialog can run again afterwards.
  ui::memory::SetModalScript([](DialogSession& session) { session.PressEscape(); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogFrameworkTest, BindingAControlTheTemplateLacksFailsTheDialog) {
  ProbeDialog dialog(kMissing);
  bool shown = false;
  ui::memory::SetModalScript([&](DialogSession&) { shown = true; });
  EXPECT_THROW(dialog.DoModal(), std::logic_error);
  EXPECT_FALSE(shown);
  EXPECT_EQ(dialog.destroyed, 1);
}

TEST_F(DialogFrameworkTest, DefaultHandlingHoldsAcrossMessagesSentMeanwhile) {
  ProbeDialog dialog;
  bool paintHandled = true, dragIconHandled = false;
  ui::memory::SetModalScript([&](DialogSession&) {
    LRESULT result = 0;
    paintHandled = dialog.HandleMessage(WM_PAINT, 0, 0, result);
    dragIconHandled = dialog.HandleMessage(WM_QUERYDRAGICON, 0, 0, result);
  });
  dialog.DoModal();
  EXPECT_FALSE(paintHandled);
  EXPECT_TRUE(dragIconHandled);
}

TEST_F(DialogFrameworkTest, UnknownTemplateGivesMinusOne) {
  CDialog dialog(12345);
  EXPECT_EQ(dialog.DoModal(), -1);
}
