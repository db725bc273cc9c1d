// The in-memory string loader reads the table its user handed in, in the table language of the
// moment; without a table, or for an id the table lacks, it finds nothing.
#include <gtest/gtest.h>

#include "platform/ui/UiBackend.h"
#include "platform/ui/memory/MemoryUi.h"

namespace {

using ui::memory::Language;

const int kGreeting = 7, kMissing = 8;

const WChar* Table(int id, Language language) {
  if (id != kGreeting) return nullptr;
  return language == Language::German ? W("Hallo") : W("Hello");
}

ui::memory::Text Load(int id, int bufferSize = 16) {
  WChar buffer[16] = {'x', 'x', 0};
  int length = ui::LoadText(ui::ResourceModule(), id, buffer, bufferSize);
  EXPECT_EQ(length, (int)ui::memory::Text(buffer).size());
  return buffer;
}

class MemoryStringTable : public testing::Test {
 protected:
  void TearDown() override {
    ui::memory::SetStringTable(nullptr);
    ui::memory::Reset();
  }
};

TEST_F(MemoryStringTable, LoadsTheHandedInTableInTheCurrentLanguage) {
  ui::memory::SetStringTable(Table);
  ui::memory::SetLanguage(Language::English);
  EXPECT_EQ(Load(kGreeting), W("Hello"));
  ui::memory::SetLanguage(Language::German);
  EXPECT_EQ(Load(kGreeting), W("Hallo"));
  EXPECT_EQ(Load(kGreeting, 3), W("Ha"));  // cut to the buffer, ended with 0
  EXPECT_EQ(Load(kMissing), W(""));
}

TEST_F(MemoryStringTable, FindsNothingWithoutATable) {
  ui::memory::SetStringTable(nullptr);
  EXPECT_EQ(Load(kGreeting), W(""));
}

}  // namespace
