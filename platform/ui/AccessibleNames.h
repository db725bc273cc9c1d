// AccessibleNames.h - the names a screen reader gives the dialog's controls, as Microsoft
// Active Accessibility names Win32 controls: a button or check box by its own text without
// its mnemonic marks, a list by the label that precedes it in the dialog's z-order.
//
// Pure logic over texts, so both backends and the tests share it.
#pragma once

#include <string>
#include <vector>

#include "platform/WideChar.h"

namespace ui::access {

using Text = std::basic_string<WChar>;

// The text as read aloud: "&&" is one "&", a single "&" (the mnemonic's mark) is dropped.
Text WithoutMnemonic(const Text& text);

enum class Kind { kLabel, kList, kButton, kCheckBox, kOther };

struct Control {
  Kind kind;
  Text text;  // the window text
};

// The name of each control, in the z-order given: a list takes the nearest label before it
// (none when a list, button or check box comes first), buttons and check boxes their own
// text; labels and other controls have none here (empty).
std::vector<Text> Names(const std::vector<Control>& zOrder);

}  // namespace ui::access
