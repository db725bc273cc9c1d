// PadPoller.h - PadPoller: the four XInput pads read on a timer and turned into one stream of
// dialog actions. The pad that last had input drives the dialog.
//
// Plain logic, the same on every build: the caller's timer calls Poll with the time, whether a
// window of the program is in front and a way to read pad n, carries out the actions and sets
// the timer to the interval Poll returns (PadInput.cpp on Windows).
//
// While a window is in front, connected pads are read every kReadMs and the other slots looked
// at every kLookMs (reading an empty slot is slow on Windows, so not at 60 Hz). While none is in
// front nothing is read; what is held when a window comes back counts as held (no action).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/PadNavigator.h"

class PadPoller {
 public:
  static const int kPads = 4;                      // XUSER_MAX_COUNT
  static const std::uint32_t kReadMs = 16;         // about 60 Hz while a pad is connected
  static const std::uint32_t kLookMs = 1000;       // looking for a pad in the empty slots
  static const std::uint32_t kBackgroundMs = 250;  // no window of the program in front

  // Reads pad `pad` into state; false when that pad is not connected.
  using ReadPad = std::function<bool(int pad, PadState& state)>;

  struct Poll {
    std::vector<PadAction> actions;
    std::uint32_t nextMs;  // when to poll again
  };

  // One tick at nowMs (a wrapping millisecond clock).
  Poll Tick(std::uint32_t nowMs, bool inFront, const ReadPad& read);

  bool AnyConnected() const;

 private:
  struct Pad {
    bool connected = false;
    PadNavigator navigator;
  };
  Pad m_Pads[kPads];
  int m_Driver = -1;  // the pad whose input was carried out last
  bool m_Looked = false;
  std::uint32_t m_LastLook = 0;
};
