// PadNavigator.h - PadNavigator: turns the successive states of one game controller into the
// dialog actions a player means, with a dead zone on the left stick and repeat while a direction
// is held, as a held key repeats.
//
// Plain logic on numbers, the same on every build: the caller reads the pad, hands each state
// with the time it was read, and carries out the actions (PadPoller.h for all four pads,
// PadDialogCommand.h for what an action does in a dialog). The button bits and stick range are
// XInput's.
#pragma once

#include <cstdint>
#include <vector>

struct PadState {
  std::uint16_t buttons = 0;  // kPad* bits
  std::int16_t thumbLX = 0;   // left stick, -32768 (left) to 32767 (right)
  std::int16_t thumbLY = 0;   // left stick, -32768 (down) to 32767 (up)
};

// XInput's XINPUT_GAMEPAD_* values.
enum : std::uint16_t {
  kPadUp = 0x0001,
  kPadDown = 0x0002,
  kPadLeft = 0x0004,
  kPadRight = 0x0008,
  kPadStart = 0x0010,
  kPadA = 0x1000,
  kPadB = 0x2000,
};

enum class PadAction {
  Up,      // the focus to the control above
  Down,    // the focus to the control below
  Left,    // a list's previous entry; elsewhere the focus to the control on the left
  Right,   // a list's next entry; elsewhere the focus to the control on the right
  Press,   // the focused button or check box, as Space does
  Cancel,  // Escape
  Enter,   // as Enter does: the focused push button, else the default button
};

class PadNavigator {
 public:
  // XInput's recommended dead zone of the left stick: a stick at rest reads up to about this.
  static const int kStickDeadZone = 7849;
  // A direction taken by the stick is kept while the stick stays within this angle of it, so
  // that a thumb wobbling around a diagonal does not flip between two directions.
  static const int kKeptWithinDegrees = 55;
  static const std::uint32_t kRepeatDelayMs = 500;     // a held direction repeats after this
  static const std::uint32_t kRepeatIntervalMs = 100;  // and then this often

  // The actions of a state read at timeMs (a wrapping millisecond clock such as GetTickCount).
  // The first state after construction or Reset only sets what counts as held: a button held
  // down while the pad is connected, or while the dialog was in the background, does nothing.
  // A state gives at most one move, and a move from one direction straight to another (the
  // stick rolled round without coming back to rest) waits for the repeat delay.
  std::vector<PadAction> Update(const PadState& state, std::uint32_t timeMs);

  void Reset() { m_HasBaseline = false; }

 private:
  enum class Direction { None, Up, Down, Left, Right };
  static Direction DirectionOf(const PadState& state, Direction held);
  static PadAction MoveOf(Direction direction);

  bool m_HasBaseline = false;
  std::uint16_t m_Buttons = 0;
  Direction m_Held = Direction::None;
  bool m_HeldSinceBaseline = false;  // held when the baseline was taken: no repeat until released
  std::uint32_t m_NextRepeat = 0;
};
