#include "platform/ui/PadDialogCommand.h"

#include <cstddef>

namespace {

PadCommand Nothing() { return PadCommand(); }

PadCommand FocusOn(int control) {
  PadCommand command;
  if (control < 0) return command;
  command.kind = PadCommand::Kind::Focus;
  command.control = control;
  return command;
}

PadCommand ButtonCommand(int id) {
  PadCommand command;
  command.kind = PadCommand::Kind::Command;
  command.id = id;
  return command;
}

PadCommand Click(int control) {
  PadCommand command;
  command.kind = PadCommand::Kind::Click;
  command.control = control;
  return command;
}

int IndexOfId(const std::vector<NavigableControl>& controls, int id) {
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].id == id && controls[i].kind == ControlKind::PushButton) return static_cast<int>(i);
  return -1;
}

// A button's command when the button can be pressed: enabled, or not there at all (a dialog
// answers IDOK and IDCANCEL without a button, as Enter and Escape show).
PadCommand PressButton(const std::vector<NavigableControl>& controls, int id) {
  const int index = IndexOfId(controls, id);
  if (index >= 0 && !(controls[index].enabled && controls[index].visible)) return Nothing();
  return ButtonCommand(id);
}

PadCommand CancelOf(const std::vector<NavigableControl>& controls) {
  for (int id : {kButtonCancel, kButtonNo})
    if (IndexOfId(controls, id) >= 0) return PressButton(controls, id);
  int onlyButton = -1, buttons = 0;
  for (const NavigableControl& control : controls)
    if (control.kind == ControlKind::PushButton && control.visible) {
      ++buttons;
      onlyButton = control.id;
    }
  if (buttons == 0) return ButtonCommand(kButtonCancel);
  if (buttons == 1) return PressButton(controls, onlyButton);
  return Nothing();  // Yes and No, Abort, Retry and Ignore: no answer stands for "back"
}

bool IsList(const std::vector<NavigableControl>& controls, int focus) {
  return focus >= 0 && controls[focus].kind == ControlKind::List;
}

PadCommand Step(int list, int step) {
  PadCommand command;
  command.kind = PadCommand::Kind::StepList;
  command.control = list;
  command.step = step;
  return command;
}

}  // namespace

PadCommand PadCommandFor(const std::vector<NavigableControl>& controls, int focus, int defaultId,
                         PadAction action) {
  if (focus >= static_cast<int>(controls.size())) focus = -1;
  switch (action) {
    case PadAction::Up:
      return FocusOn(NearestOnScreen(controls, focus, ScreenDirection::Up));
    case PadAction::Down:
      return FocusOn(NearestOnScreen(controls, focus, ScreenDirection::Down));
    case PadAction::Left:
      if (IsList(controls, focus)) return Step(focus, -1);
      return FocusOn(NearestOnScreen(controls, focus, ScreenDirection::Left));
    case PadAction::Right:
      if (IsList(controls, focus)) return Step(focus, 1);
      return FocusOn(NearestOnScreen(controls, focus, ScreenDirection::Right));
    case PadAction::Press:
      if (focus < 0) return PressButton(controls, defaultId);
      if (controls[focus].kind == ControlKind::PushButton || controls[focus].kind == ControlKind::CheckBox)
        return controls[focus].enabled ? Click(focus) : Nothing();
      return Nothing();
    case PadAction::Cancel:
      return CancelOf(controls);
    case PadAction::Enter:
      if (focus >= 0 && controls[focus].kind == ControlKind::PushButton)
        return controls[focus].enabled ? Click(focus) : Nothing();
      return PressButton(controls, defaultId);
  }
  return Nothing();
}
