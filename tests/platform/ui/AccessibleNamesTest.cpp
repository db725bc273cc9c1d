// The names a screen reader hears: mnemonic marks dropped, a list named by the label before it.
#include <gtest/gtest.h>

#include "platform/ui/AccessibleNames.h"

namespace {

using ui::access::Control;
using ui::access::Kind;
using ui::access::Text;

TEST(AccessibleNames, MnemonicMarksAreNotRead) {
  struct Case {
    Text text, spoken;
  } cases[] = {
      {W("Save && &Play"), W("Save & Play")},
      {W("&Cancel"), W("Cancel")},
      {W("Speichern && &Beenden"), W("Speichern & Beenden")},
      {W("*Soft- & Hardware"), W("*Soft-  Hardware")},  // a list entry keeps no mark: it is never asked
      {W("Shadows:"), W("Shadows:")},
      {W("ends with &"), W("ends with ")},
      {W("&&&&"), W("&&")},
  };
  for (const Case& c : cases) EXPECT_TRUE(ui::access::WithoutMnemonic(c.text) == c.spoken);
}

TEST(AccessibleNames, AListTakesTheLabelBeforeIt) {
  std::vector<Control> zOrder = {
      {Kind::kLabel, W("Adapter:")},
      {Kind::kList, W("")},
      {Kind::kList, W("")},
      {Kind::kCheckBox, W("Win&dowed")},
      {Kind::kList, W("")},
      {Kind::kLabel, W("&Sound:")},
      {Kind::kOther, W("")},
      {Kind::kList, W("")},
      {Kind::kButton, W("Save && &Play")},
  };
  // A label names one list: the second list after "Adapter:" and the one after the check box
  // have none.
  std::vector<Text> expected = {W(""), W("Adapter:"), W(""),       W("Windowed"),   W(""),
                                W(""), W(""),         W("Sound:"), W("Save & Play")};
  std::vector<Text> names = ui::access::Names(zOrder);
  ASSERT_EQ(names.size(), expected.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(names[i] == expected[i]) << "control " << i;
}

}  // namespace
