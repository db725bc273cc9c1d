#include "platform/ui/PadPoller.h"

namespace {

bool Reached(std::uint32_t now, std::uint32_t moment) { return static_cast<std::int32_t>(now - moment) >= 0; }

}  // namespace

bool PadPoller::AnyConnected() const {
  for (const Pad& pad : m_Pads)
    if (pad.connected) return true;
  return false;
}

PadPoller::Poll PadPoller::Tick(std::uint32_t nowMs, bool inFront, const ReadPad& read) {
  Poll poll;
  if (!inFront) {
    // Whatever is pressed in the meantime belongs to the window in front.
    for (Pad& pad : m_Pads) pad.navigator.Reset();
    poll.nextMs = AnyConnected() ? kBackgroundMs : kLookMs;
    return poll;
  }
  // With no pad connected every tick is a look; beside a connected pad the empty slots are
  // looked at once per kLookMs.
  const bool look = !AnyConnected() || !m_Looked || Reached(nowMs, m_LastLook + kLookMs);
  if (look) {
    m_Looked = true;
    m_LastLook = nowMs;
  }
  int driver = -1;
  for (int index = 0; index < kPads; ++index) {
    Pad& pad = m_Pads[index];
    if (!pad.connected && !look) continue;
    PadState state;
    if (!read(index, state)) {
      pad.connected = false;
      continue;
    }
    if (!pad.connected) {
      pad.connected = true;
      pad.navigator.Reset();  // what is held when it connects does nothing
    }
    std::vector<PadAction> actions = pad.navigator.Update(state, nowMs);
    if (actions.empty()) continue;
    // Two pads with input in one tick: the one that drove the dialog last goes on doing so.
    if (driver < 0 || index == m_Driver) {
      driver = index;
      poll.actions = actions;
    }
  }
  if (driver >= 0) m_Driver = driver;
  poll.nextMs = AnyConnected() ? kReadMs : kLookMs;
  return poll;
}
