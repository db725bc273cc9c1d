#include "platform/ui/PadNavigator.h"

#include <cstdlib>

namespace {

PadAction ActionOf(int direction) {
  static const PadAction kActions[] = {PadAction::FocusPrevious, PadAction::FocusNext,
                                       PadAction::SelectPrevious, PadAction::SelectNext};
  return kActions[direction];
}

// Whether the wrapping clock has reached moment.
bool Reached(std::uint32_t now, std::uint32_t moment) { return static_cast<std::int32_t>(now - moment) >= 0; }

}  // namespace

PadNavigator::Direction PadNavigator::DirectionOf(const PadState& state) {
  if (state.buttons & kPadUp) return Direction::Up;
  if (state.buttons & kPadDown) return Direction::Down;
  if (state.buttons & kPadLeft) return Direction::Left;
  if (state.buttons & kPadRight) return Direction::Right;
  // The dead zone is a circle; outside it the axis with the larger deflection decides.
  long x = state.thumbLX, y = state.thumbLY;
  if (x * x + y * y <= static_cast<long>(kStickDeadZone) * kStickDeadZone) return Direction::None;
  if (std::labs(y) >= std::labs(x)) return y > 0 ? Direction::Up : Direction::Down;
  return x > 0 ? Direction::Right : Direction::Left;
}

std::vector<PadAction> PadNavigator::Update(const PadState& state, std::uint32_t timeMs) {
  std::vector<PadAction> actions;
  Direction direction = DirectionOf(state);
  std::uint16_t pressed = static_cast<std::uint16_t>(state.buttons & ~m_Buttons);
  if (!m_HasBaseline) {
    m_HasBaseline = true;
    pressed = 0;
    m_Held = direction;
    m_HeldSinceBaseline = direction != Direction::None;
  }
  m_Buttons = state.buttons;

  if (direction != m_Held) {
    m_Held = direction;
    m_HeldSinceBaseline = false;
    m_NextRepeat = timeMs + kRepeatDelayMs;
    if (direction != Direction::None) actions.push_back(ActionOf(static_cast<int>(direction) - 1));
  } else if (direction != Direction::None && !m_HeldSinceBaseline && Reached(timeMs, m_NextRepeat)) {
    // From the time of this poll, not the planned one: a late poll repeats once, not in a burst.
    m_NextRepeat = timeMs + kRepeatIntervalMs;
    actions.push_back(ActionOf(static_cast<int>(direction) - 1));
  }

  if (pressed & kPadA) actions.push_back(PadAction::Press);
  if (pressed & kPadB) actions.push_back(PadAction::Cancel);
  if (pressed & kPadStart) actions.push_back(PadAction::Default);
  return actions;
}
