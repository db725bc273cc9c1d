#include "platform/ui/AccessibleNames.h"

namespace ui::access {

Text WithoutMnemonic(const Text& text) {
  Text spoken;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      spoken += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      spoken += WChar('&');
      ++i;
    }
  }
  return spoken;
}

std::vector<Text> Names(const std::vector<Control>& zOrder) {
  std::vector<Text> names;
  const Control* label = nullptr;  // the label a following list takes
  for (const Control& control : zOrder) {
    Text name;
    switch (control.kind) {
      case Kind::kLabel:
        label = &control;
        break;
      case Kind::kList:
        if (label) name = WithoutMnemonic(label->text);
        label = nullptr;
        break;
      case Kind::kButton:
      case Kind::kCheckBox:
        name = WithoutMnemonic(control.text);
        label = nullptr;
        break;
      case Kind::kOther:
        break;
    }
    names.push_back(name);
  }
  return names;
}

}  // namespace ui::access
