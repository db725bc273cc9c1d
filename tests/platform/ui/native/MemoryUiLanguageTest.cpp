// Without a test's choice, the in-memory string loader takes the language of the locale
// variables, as Wine does: the first of LC_ALL, LC_MESSAGES and LANG that is set decides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/memory/MemoryUi.h"

namespace {

class LocaleVariables {
 public:
  LocaleVariables() {
    for (int i = 0; i < 3; ++i) {
      const char* value = std::getenv(kNames[i]);
      m_Saved[i] = value ? value : "";
      m_WasSet[i] = value != nullptr;
    }
  }
  ~LocaleVariables() {
    for (int i = 0; i < 3; ++i) {
      if (m_WasSet[i])
        setenv(kNames[i], m_Saved[i].c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  void Set(const char* all, const char* messages, const char* lang) {
    const char* values[] = {all, messages, lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i])
        setenv(kNames[i], values[i], 1);
      else
        unsetenv(kNames[i]);
    }
  }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string m_Saved[3];
  bool m_WasSet[3];
};

}  // namespace

TEST(MemoryUiLanguage, FollowsTheFirstLocaleVariableThatIsSet) {
  using ui::memory::Language;
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", nullptr, nullptr, Language::German},
      {"en_US.UTF-8", nullptr, "de_DE", Language::English},
      {"", "de_AT", "en_US", Language::German},  // an empty variable counts as unset
      {nullptr, nullptr, "de_CH.UTF-8", Language::German},
      {nullptr, nullptr, "fr_FR", Language::English},
      {nullptr, nullptr, nullptr, Language::English},
  };
  LocaleVariables restore;
  ui::memory::ClearLanguageOverride();
  for (const Case& c : cases) {
    restore.Set(c.all, c.messages, c.lang);
    EXPECT_EQ(ui::memory::CurrentLanguage(), c.expected)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
  }
  ui::memory::SetLanguage(Language::German);
  restore.Set("en_US", nullptr, nullptr);
  EXPECT_EQ(ui::memory::CurrentLanguage(), Language::German);
  ui::memory::Reset();
}
