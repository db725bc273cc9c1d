// The language combo box, lang\languages.cfg and the key "langdir".
#include "tests/support/OptionsDialogFixture.h"

#include "resources/resource.h"

TEST_F(OptionsDialogTest, LanguageListShowsEachLineUntilTheFirstIncompleteOne) {
  struct Case {
    const char* file;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"\"English\" \"english\"\r\n\"Deutsch\" \"german\"", {"English", "Deutsch"}},
      {"\"English\" \"english\" ignored \"text\"\n\n\"Fran\xE7"
       "ais\" \"french\"\n",
       {"English", "Français"}},
      {"\"English\" \"english\"\r\n\"Deutsch\"\r\n", {"English"}},
      {"\"English\" \"english\"\r\nword \"x\" \"y\"\r\n\"Deutsch\" \"german\"\r\n", {"English"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteLanguages(c.file);
    Run();
    ASSERT_TRUE(dialogOpened);
    EXPECT_EQ(opened[IDC_LANGUAGE].entries, c.entries);
    EXPECT_EQ(opened[IDC_LANGUAGE].selection, -1);
  }
}

TEST_F(OptionsDialogTest, LangdirSelectsTheFirstLanguageIgnoringCaseAndSavesItsOwnSpelling) {
  WriteLanguages("\"English\" \"english\"\r\n\"Deutsch\" \"German\"\r\n\"Deutsch 2\" \"german\"\r\n");
  WriteConfig("langdir=\"GERMAN\"\r\n");
  Run([](DialogSession& session) { session.Click(IDC_SAVE_AND_QUIT); });
  EXPECT_EQ(opened.Selected(IDC_LANGUAGE), "Deutsch");
  EXPECT_EQ(SavedValue("langdir"), "\"German\"");
}

TEST_F(OptionsDialogTest, WithoutLanguagesLangdirIsNeverWritten) {
  WriteLanguages("");
  SaveUnchanged("; no language\r\n");
  EXPECT_EQ(SavedValue("langdir"), "<absent>");
  EXPECT_EQ(SavedValue("adapter"), "0");
}

TEST_F(OptionsDialogTest, ChosenLanguageIsAppendedWhenTheFileHasNoLangdir) {
  Run([](DialogSession& session) {
    session.Choose(IDC_LANGUAGE, 1);
    session.Click(IDC_SAVE_AND_QUIT);
  });
  const std::string start = std::string(kConfigWithoutKeys) + "\r\nlangdir=\"german\"\r\nadapter=0\r\n";
  EXPECT_EQ(ReadConfig().substr(0, start.size()), start);
}

TEST_F(OptionsDialogTest, MissingLanguageListIsReportedAndNothingIsWritten) {
  std::filesystem::remove(std::filesystem::path("lang") / "languages.cfg");
  Run();
  EXPECT_FALSE(dialogOpened);
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_EQ(Utf8(MessageBoxes()[0].text), "Cannot open file lang\\languages.cfg\nThe file is missing.");
  EXPECT_EQ(Utf8(MessageBoxes()[0].caption), "Error");
  EXPECT_EQ(MessageBoxes()[0].type, (UINT)(MB_ICONERROR | MB_OK));
  EXPECT_FALSE(MessageBoxes()[0].hasOwner);
  EXPECT_FALSE(MessageBoxes()[0].narrow);  // 16-bit text, so that every language's letters show
  EXPECT_EQ(ReadConfig(), kConfigWithoutKeys);
}
