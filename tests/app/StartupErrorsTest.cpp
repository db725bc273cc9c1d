// Error reports that end the program: each is shown once, in a box captioned "Error" without
// owner, the dialog's window is gone and the device object deleted, and nothing is saved.
#include "tests/support/OptionsDialogFixture.h"

#include "gfx/VRK_Gfx.h"
#include "resources/resource.h"

namespace {

void ExpectOneErrorBox(const std::vector<ui::memory::MessageBoxRecord>& boxes, const std::string& text) {
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(boxes[0].text), text);
  EXPECT_EQ(Utf8(boxes[0].caption), "Error");
  EXPECT_EQ(boxes[0].type, (UINT)(MB_ICONERROR | MB_OK));
  EXPECT_FALSE(boxes[0].hasOwner);
}

}  // namespace

TEST_F(OptionsDialogTest, MissingDirectXIsReportedBeforeTheDialogShows) {
  directX.SetPresent("d3d9.dll", false);
  Run();
  EXPECT_FALSE(dialogOpened);
  ExpectOneErrorBox(MessageBoxes(), "At least DirectX 9.0 required!");
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

TEST_F(OptionsDialogTest, FailingModeQueryIsReportedAndTheDeviceObjectDeleted) {
  directX.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL);
  Run();
  EXPECT_FALSE(dialogOpened);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text).rfind(" GetAdapterDisplayMode failed: ", 0), 0u);
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(directX.d3d.RefCount(), 0u);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

TEST_F(OptionsDialogTest, FailingModeQueryOnAdapterChangeEndsTheDialogWithoutSaving) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), StandardAdapter("GeForce")};
  Run([this](DialogSession& session) {
    directX.d3d.FailNextCall(StandInCall::EnumAdapterModes, D3DERR_INVALIDCALL);
    session.Choose(IDC_ADAPTER, 1);
    session.Click(IDC_SAVE_AND_QUIT);  // the dialog has already ended
  });
  ASSERT_TRUE(dialogOpened);
  EXPECT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

// The adapter count is asked again on every change: an adapter that went away while the
// dialog was open is a device-object error, reported like the others.
TEST_F(OptionsDialogTest, AdapterGoneWhenChosenIsReportedAndEndsTheDialogWithoutSaving) {
  directX.d3d.adapters = {StandardAdapter("Radeon"), StandardAdapter("GeForce")};
  Run([this](DialogSession& session) {
    directX.d3d.adapters.pop_back();
    session.Choose(IDC_ADAPTER, 1);
    session.Click(IDC_SAVE_AND_QUIT);  // the dialog has already ended
  });
  ASSERT_TRUE(dialogOpened);
  ExpectOneErrorBox(MessageBoxes(), "Wrong adapter selected: 1");
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(directX.d3d.RefCount(), 0u);
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}

TEST_F(OptionsDialogTest, MalformedConfigIsReportedWithTheReadersText) {
  WriteConfig("#entry\r\n{\r\nwindowed=1\r\n");
  Run();
  EXPECT_FALSE(dialogOpened);
  ExpectOneErrorBox(MessageBoxes(), "Unfinished block in file 'cfg\\game.cfg'");
  EXPECT_EQ(ReadConfig(), "#entry\r\n{\r\nwindowed=1\r\n");
}

TEST_F(OptionsDialogTest, ClosingTheDialogDeletesTheDeviceObject) {
  bool deviceWhileOpen = false;
  Run([&](DialogSession&) { deviceWhileOpen = g_Gfx != nullptr; });
  EXPECT_TRUE(deviceWhileOpen);
  EXPECT_EQ(g_Gfx, nullptr);
  EXPECT_EQ(directX.d3d.RefCount(), 0u);
}
