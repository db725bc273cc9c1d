// A cfg\game.cfg with the read-only attribute, which Windows (and Wine) honour for every user:
// the save is refused and reported, and the file keeps its bytes and its attribute.
#include <windows.h>

#include <filesystem>

#include "resources/resource.h"
#include "tests/support/OptionsDialogFixture.h"
#include "tests/support/TemporaryFiles.h"

TEST_F(OptionsDialogTest, ReadOnlyConfigIsNotOverwritten) {
  const std::string config = "windowed=0\r\n";
  WriteConfig(config);
  const wchar_t* path = L"cfg\\game.cfg";
  ASSERT_TRUE(SetFileAttributesW(path, FILE_ATTRIBUTE_READONLY));
  bool stillOpen = false;
  Run([&](DialogSession& session) {
    session.Click(IDC_WINDOWED);
    session.Click(IDC_SAVE_AND_QUIT);
    stillOpen = !session.Ended();
    session.Click(IDCANCEL);
  });
  DWORD attributes = GetFileAttributesW(path);
  SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text),
            "Cannot save file cfg\\game.cfg\nThe file is read-only or may not be written.");
  EXPECT_EQ(ReadConfig(), config);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(TemporaryFilesIn("cfg"), NoFiles());
}
