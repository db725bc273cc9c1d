// PadNavigator.h - PadNavigator: turns the successive states of a game controller into the
// keyboard's dialog actions, with a dead zone on the left stick and repeat while a direction
// is held, as a held key repeats.
//
// Plain logic on numbers, the same on every build: the caller reads the pad, hands each state
// with the time it was read, and carries out the actions (PadDialogActions.h, the Win32
// backend). The button bits and stick range are XInput's.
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
  FocusPrevious,   // Shift+Tab
  FocusNext,       // Tab
  SelectPrevious,  // the focused list's previous entry
  SelectNext,      // the focused list's next entry
  Press,           // the focused button or check box, as Space does
  Cancel,          // Escape
  Default,         // the default button, as Enter does
};

class PadNavigator {
 public:
  // XInput's recommended dead zone of the left stick: a stick at rest reads up to about this.
  static const int kStickDeadZone = 7849;
  static const std::uint32_t kRepeatDelayMs = 500;     // a held direction repeats after this
  static const std::uint32_t kRepeatIntervalMs = 100;  // and then this often

  // The actions of a state read at timeMs (a wrapping millisecond clock such as GetTickCount).
  // The first state after construction or Reset only sets what counts as held: a button held
  // down while the pad is connected, or while the dialog was in the background, does nothing.
  std::vector<PadAction> Update(const PadState& state, std::uint32_t timeMs);

  void Reset() { m_HasBaseline = false; }

 private:
  enum class Direction { None, Up, Down, Left, Right };
  static Direction DirectionOf(const PadState& state);

  bool m_HasBaseline = false;
  std::uint16_t m_Buttons = 0;
  Direction m_Held = Direction::None;
  bool m_HeldSinceBaseline = false;  // held when the baseline was taken: no repeat until released
  std::uint32_t m_NextRepeat = 0;
};
