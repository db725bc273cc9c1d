// The four pads read on a timer: which pad drives the dialog, how often pads are looked for and
// read, what happens in the background and when a pad goes away. A simulated clock runs the
// timer: each tick comes when the one before asked for it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/PadPoller.h"

namespace {

using Actions = std::vector<PadAction>;

// The pads as the test sets them, with the time of every read of each.
struct Pads {
  bool connected[PadPoller::kPads] = {};
  PadState state[PadPoller::kPads];
  std::vector<std::uint32_t> reads[PadPoller::kPads];
  std::uint32_t now = 0;

  PadPoller::ReadPad Reader() {
    return [this](int pad, PadState& out) {
      reads[pad].push_back(now);
      if (!connected[pad]) return false;
      out = state[pad];
      return true;
    };
  }
};

class PadPollerTest : public ::testing::Test {
 protected:
  // Ticks as the timer would for `duration` from now (one tick at least), in front or not; the
  // actions carried out.
  Actions RunFor(std::uint32_t duration, bool inFront = true) {
    Actions all;
    const std::uint32_t until = m_Pads.now + duration;
    while (static_cast<std::int32_t>(m_Pads.now - until) < 0) {
      PadPoller::Poll poll = m_Poller.Tick(m_Pads.now, inFront, m_Pads.Reader());
      all.insert(all.end(), poll.actions.begin(), poll.actions.end());
      m_Pads.now += poll.nextMs;
    }
    return all;
  }

  PadPoller m_Poller;
  Pads m_Pads;
};

TEST_F(PadPollerTest, PadInAnySlotDrivesTheDialog) {
  for (int slot = 0; slot < PadPoller::kPads; ++slot) {
    PadPoller poller;
    Pads pads;
    pads.connected[slot] = true;
    poller.Tick(0, true, pads.Reader());
    pads.state[slot].buttons = kPadB;
    pads.now = 16;
    EXPECT_EQ(poller.Tick(16, true, pads.Reader()).actions, Actions{PadAction::Cancel}) << "slot " << slot;
  }
}

// A handheld's own pad in slot 0, idle, and an external one in slot 1: B on the second cancels;
// then the first takes over when it is used, and the one that drove last wins a tie.
TEST_F(PadPollerTest, PadThatLastHadInputDrives) {
  m_Pads.connected[0] = m_Pads.connected[1] = true;
  auto press = [this](std::uint16_t first, std::uint16_t second) {
    m_Pads.state[0].buttons = first;
    m_Pads.state[1].buttons = second;
    Actions actions = RunFor(100);
    m_Pads.state[0].buttons = m_Pads.state[1].buttons = 0;
    RunFor(100);
    return actions;
  };
  RunFor(100);
  EXPECT_EQ(press(0, kPadB), Actions{PadAction::Cancel});
  EXPECT_EQ(press(kPadA, kPadB), Actions{PadAction::Cancel});  // the second drove last
  EXPECT_EQ(press(kPadDown, 0), Actions{PadAction::Down});
  EXPECT_EQ(press(kPadA, kPadB), Actions{PadAction::Press});  // now the first
}

// Looked for about once a second: a pad connected at any moment is found within 1.5 s; once
// found it is read at least every 25 ms while in front.
TEST_F(PadPollerTest, PadIsFoundWithinASecondAndAHalfAndReadAt60Hz) {
  RunFor(2300);
  const std::uint32_t connectedAt = m_Pads.now;
  m_Pads.connected[2] = true;
  RunFor(3000);
  std::vector<std::uint32_t>& reads = m_Pads.reads[2];
  size_t first = 0;
  while (first < reads.size() && reads[first] < connectedAt) ++first;
  ASSERT_LT(first, reads.size());
  EXPECT_LE(reads[first] - connectedAt, 1500u);
  for (size_t i = first + 1; i < reads.size(); ++i) EXPECT_LE(reads[i] - reads[i - 1], 25u) << "read " << i;
  EXPECT_GE(reads.size() - first, 60u);
  // Beside the connected pad the empty slots are looked at about once a second, not at 60 Hz.
  size_t emptyLooks = 0;
  for (std::uint32_t time : m_Pads.reads[0])
    if (time > reads[first]) ++emptyLooks;
  EXPECT_GE(emptyLooks, 1u);
  EXPECT_LE(emptyLooks, 4u);
}

// A held while another window is in front does nothing when the dialog comes back; pressed
// again it acts.
TEST_F(PadPollerTest, WhatIsPressedInTheBackgroundDoesNothingBack) {
  m_Pads.connected[0] = true;
  RunFor(100);
  m_Pads.state[0].buttons = kPadA;
  EXPECT_EQ(RunFor(900, false), Actions{});
  EXPECT_EQ(RunFor(100), Actions{});
  m_Pads.state[0].buttons = 0;
  RunFor(100);
  m_Pads.state[0].buttons = kPadA;
  EXPECT_EQ(RunFor(100), Actions{PadAction::Press});
  // Nothing is read in the background.
  const size_t reads = m_Pads.reads[0].size();
  RunFor(700, false);
  EXPECT_EQ(m_Pads.reads[0].size(), reads);
}

// A pad that goes away is no longer read at 60 Hz; plugged in again with A down, A does nothing
// until it is pressed anew.
TEST_F(PadPollerTest, DisconnectedPadIsLookedForAgain) {
  m_Pads.connected[0] = true;
  RunFor(100);
  m_Pads.connected[0] = false;
  RunFor(100);
  EXPECT_FALSE(m_Poller.AnyConnected());
  const size_t reads = m_Pads.reads[0].size();
  RunFor(2000);
  EXPECT_LE(m_Pads.reads[0].size() - reads, 3u);
  m_Pads.connected[0] = true;
  m_Pads.state[0].buttons = kPadA;
  EXPECT_EQ(RunFor(1800), Actions{});
  m_Pads.state[0].buttons = 0;
  RunFor(100);
  m_Pads.state[0].buttons = kPadA;
  EXPECT_EQ(RunFor(100), Actions{PadAction::Press});
}

}  // namespace
