// What the application object sets up around the dialog: the framework's registry key text
// (recorded, never used for a value) and the dialog's icon, resource 128, as its big and small
// icon.
#include "tests/support/OptionsDialogFixture.h"

#include "app/OptionsApp.h"
#include "platform/WideText.h"
#include "platform/ui/UiBackend.h"

TEST_F(OptionsDialogTest, RegistryKeyIsTheFrameworksDefaultCompanyKey) {
  theApp.SetRegistryKey(W(""));
  Run();
  const auto& key = theApp.GetRegistryKey();
  EXPECT_EQ(WideToUtf8(key.data(), static_cast<int>(key.size())),
            "Vom lokalen Anwendungs-Assistenten generierte Anwendungen");
}

TEST_F(OptionsDialogTest, DialogShowsIcon128BigAndSmall) {
  Run();
  ASSERT_TRUE(dialogOpened);
  HICON icon128 = ui::LoadIconResource(ui::ResourceModule(), 128);
  EXPECT_EQ(opened.bigIcon, icon128);
  EXPECT_EQ(opened.smallIcon, icon128);
}
