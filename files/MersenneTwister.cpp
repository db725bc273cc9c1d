#include "files/MersenneTwister.h"

namespace {
const int kShift = 397;
const uint32_t kMatrix = 0x9908b0dfu;
const uint32_t kUpperMask = 0x80000000u;
const uint32_t kLowerMask = 0x7fffffffu;
}  // namespace

void MersenneTwister::Seed(uint32_t seed) {
  m_State[0] = seed;
  for (int i = 1; i < kStateSize; ++i)
    m_State[i] = 1812433253u * (m_State[i - 1] ^ (m_State[i - 1] >> 30)) + static_cast<uint32_t>(i);
  m_Index = kStateSize;
}

uint32_t MersenneTwister::Next() {
  if (m_Index >= kStateSize) {
    for (int i = 0; i < kStateSize; ++i) {
      uint32_t y = (m_State[i] & kUpperMask) | (m_State[(i + 1) % kStateSize] & kLowerMask);
      m_State[i] = m_State[(i + kShift) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
    m_Index = 0;
  }
  uint32_t y = m_State[m_Index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return y;
}

MersenneTwister& EncryptionHeaderRandom() {
  static MersenneTwister generator;
  return generator;
}
