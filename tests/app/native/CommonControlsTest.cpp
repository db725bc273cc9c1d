// The application prepares the common controls before the dialog opens: one
// InitCommonControlsEx with the record's size (8) and the Windows 95 classes (0xFF). Native only:
// the Windows build calls the real function, which records nothing.
#include "tests/support/OptionsDialogFixture.h"

#include "platform/ui/CommonControls.h"

TEST_F(OptionsDialogTest, CommonControlsArePreparedOnceWithTheWindows95Classes) {
  size_t initsWhenOpened = 0;
  Run([&](DialogSession&) { initsWhenOpened = ui::memory::CommonControlsInits().size(); });
  ASSERT_EQ(ui::memory::CommonControlsInits().size(), 1u);
  EXPECT_EQ(initsWhenOpened, 1u);  // before the dialog, not after it
  EXPECT_EQ(ui::memory::CommonControlsInits()[0].size, 8u);
  EXPECT_EQ(ui::memory::CommonControlsInits()[0].classes, 0xFFu);
}
