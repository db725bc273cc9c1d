// A save into cfg\game.cfg that was cut short left a mix: the start puts the old text back before
// the dialog reads it, and the player learns, in the dialog's language (the interface's), where
// the mix is kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "resources/resource.h"
#include "tests/support/OptionsDialogFixture.h"
#include "textfiles/SaveTemporaries.h"

namespace fs = std::filesystem;

namespace {
std::string MixedFileIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.size() > 6 && name.compare(name.size() - 6, 6, ".mixed") == 0) return name;
  }
  return std::string();
}

TEST_F(OptionsDialogTest, AMixLeftByASaveCutShortIsUndoneAndNamedInTheDialogsLanguage) {
  const struct {
    const char* langdir;
    ui::memory::Language language;
    const char* text;  // up to the name of the mix
    const char* caption;
  } cases[] = {
      {"english", ui::memory::Language::English,
       "A save of cfg\\game.cfg was cut short. Its old settings are back; the mixed text it held is kept in ",
       "Halvo Options"},
      {"german", ui::memory::Language::German,
       "Ein Speichern von cfg\\game.cfg wurde unterbrochen. Die alten Einstellungen sind wiederhergestellt; "
       "der "
       "gemischte Text, den die Datei enthielt, liegt in ",
       "Halvo Optionen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.langdir);
    TearDown();
    SetUp();
    const std::string old = "windowed=0\r\nlangdir=\"" + std::string(c.langdir) + "\"\r\n";
    const std::string now = "windowed=1\r\nlangdir=\"" + std::string(c.langdir) + "\"\r\nvsync=1\r\n";
    const std::string mix = now.substr(0, 11) + old.substr(11);
    WriteConfig(mix);
    WriteLanguages(kTwoLanguages);
    char copy[128];
    snprintf(copy, sizeof copy, "cfg/game.cfg.7-1.%zu-%08x-%zu-%08x.old", old.size(),
             TextChecksum(old.data(), static_cast<long>(old.size())), now.size(),
             TextChecksum(now.data(), static_cast<long>(now.size())));
    {
      std::FILE* file = std::fopen(copy, "wb");
      ASSERT_NE(file, nullptr);
      std::fwrite(old.data(), 1, old.size(), file);
      std::fclose(file);
    }
    ui::memory::SetLanguage(c.language);
    Run([](DialogSession& session) { session.Click(IDCANCEL); });
    ui::memory::ClearLanguageOverride();
    EXPECT_EQ(opened[IDC_WINDOWED].check, 0);
    EXPECT_EQ(ReadConfig(), old);
    const std::string kept = MixedFileIn("cfg");
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(Utf8(MessageBoxes()[0].text), std::string(c.text) + "cfg\\" + kept + ".");
    EXPECT_EQ(Utf8(MessageBoxes()[0].caption), c.caption);
    EXPECT_FALSE(fs::exists(copy));
  }
}
}  // namespace
