#include "platform/ui/PadNavigator.h"

namespace {

// Whether the wrapping clock has reached moment.
bool Reached(std::uint32_t now, std::uint32_t moment) { return static_cast<std::int32_t>(now - moment) >= 0; }

// cos² of PadNavigator::kKeptWithinDegrees (55°), in thousandths.
const long long kKeptCosSquaredPerMille = 329;

}  // namespace

PadAction PadNavigator::MoveOf(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return PadAction::Up;
    case Direction::Down:
      return PadAction::Down;
    case Direction::Left:
      return PadAction::Left;
    case Direction::Right:
    case Direction::None:
      break;
  }
  return PadAction::Right;
}

PadNavigator::Direction PadNavigator::DirectionOf(const PadState& state, Direction held) {
  static const struct {
    std::uint16_t bit;
    Direction direction;
  } kDpad[] = {{kPadUp, Direction::Up},
               {kPadDown, Direction::Down},
               {kPadLeft, Direction::Left},
               {kPadRight, Direction::Right}};
  // The D-pad first; of two of its buttons down at once, the one already held stays.
  Direction pressed = Direction::None;
  for (const auto& dpad : kDpad)
    if (state.buttons & dpad.bit) {
      if (dpad.direction == held) return held;
      if (pressed == Direction::None) pressed = dpad.direction;
    }
  if (pressed != Direction::None) return pressed;

  // The dead zone is a circle; outside it the held direction stays while the stick is within
  // kKeptWithinDegrees of it, else the axis with the larger deflection decides.
  const long long x = state.thumbLX, y = state.thumbLY;
  const long long radiusSquared = x * x + y * y;
  if (radiusSquared <= static_cast<long long>(kStickDeadZone) * kStickDeadZone) return Direction::None;
  long long along = 0;
  if (held == Direction::Up) along = y;
  if (held == Direction::Down) along = -y;
  if (held == Direction::Left) along = -x;
  if (held == Direction::Right) along = x;
  if (along > 0 && along * along * 1000 >= kKeptCosSquaredPerMille * radiusSquared) return held;
  const long long ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
  if (ay >= ax) return y > 0 ? Direction::Up : Direction::Down;
  return x > 0 ? Direction::Right : Direction::Left;
}

std::vector<PadAction> PadNavigator::Update(const PadState& state, std::uint32_t timeMs) {
  std::vector<PadAction> actions;
  Direction direction = DirectionOf(state, m_HasBaseline ? m_Held : Direction::None);
  std::uint16_t pressed = static_cast<std::uint16_t>(state.buttons & ~m_Buttons);
  if (!m_HasBaseline) {
    m_HasBaseline = true;
    pressed = 0;
    m_Held = direction;
    m_HeldSinceBaseline = direction != Direction::None;
  }
  m_Buttons = state.buttons;

  if (direction != m_Held) {
    const bool fromRest = m_Held == Direction::None;
    m_Held = direction;
    m_HeldSinceBaseline = false;
    m_NextRepeat = timeMs + kRepeatDelayMs;
    if (direction != Direction::None && fromRest) actions.push_back(MoveOf(direction));
  } else if (direction != Direction::None && !m_HeldSinceBaseline && Reached(timeMs, m_NextRepeat)) {
    // From the time of this poll, not the planned one: a late poll repeats once, not in a burst.
    m_NextRepeat = timeMs + kRepeatIntervalMs;
    actions.push_back(MoveOf(direction));
  }

  if (pressed & kPadA) actions.push_back(PadAction::Press);
  if (pressed & kPadB) actions.push_back(PadAction::Cancel);
  if (pressed & kPadStart) actions.push_back(PadAction::Enter);
  return actions;
}
