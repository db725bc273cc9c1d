// The in-memory string loader chooses its table as the resource loader does:
// the German table (language 7) for every German region, English for the rest.
#include <gtest/gtest.h>

#include "platform/ui/memory/MemoryUi.h"

namespace {

using ui::memory::Language;

TEST(MemoryUiTableLanguage, EveryGermanRegionGetsTheGermanTable) {
  struct Case {
    unsigned short languageId;
    Language expected;
  };
  const Case cases[] = {
      {0x0407, Language::German},   // Germany
      {0x0C07, Language::German},   // Austria
      {0x0807, Language::German},   // Switzerland
      {0x1007, Language::German},   // Luxembourg
      {0x1407, Language::German},   // Liechtenstein
      {0x0007, Language::German},   // German, neutral
      {0x0409, Language::English},  // English, United States
      {0x0809, Language::English},  // English, United Kingdom
      {0x040C, Language::English},  // French
      {0x0411, Language::English},  // Japanese
      {0x0419, Language::English},  // Russian
      {0x0413, Language::English},  // Dutch: sublanguage 1 like German-German, another primary
      {0x0000, Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::memory::TableLanguageOf(c.languageId), c.expected) << std::hex << c.languageId;
}

TEST(MemoryUiTableLanguage, LocaleNamesAreReadByTheirLanguagePart) {
  struct Case {
    const char* locale;
    Language expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", Language::German}, {"de_AT.UTF-8", Language::German},
      {"de_CH", Language::German},       {"de_LU.ISO-8859-1", Language::German},
      {"de", Language::German},          {"de@euro", Language::German},
      {"de.UTF-8", Language::German},    {"dsb_DE.UTF-8", Language::English},
      {"dev", Language::English},        {"en_US.UTF-8", Language::English},
      {"fr_FR", Language::English},      {"ja_JP.UTF-8", Language::English},
      {"C", Language::English},          {"POSIX", Language::English},
      {"d", Language::English},          {"", Language::English},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::memory::TableLanguageOfLocale(c.locale), c.expected) << c.locale;
}

}  // namespace
