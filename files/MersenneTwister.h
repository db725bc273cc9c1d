// MersenneTwister.h - the MT19937 generator behind the random field of the
// encryption header of compressed buffers.
//
// One process-wide generator (EncryptionHeaderRandom), unsynchronised like all
// state of the library; seeded with 5489 on first use, re-seeded by CCompress.
#pragma once

#include <cstdint>

class MersenneTwister {
 public:
  explicit MersenneTwister(uint32_t seed = 5489u) { Seed(seed); }
  void Seed(uint32_t seed);  // the reference init_genrand
  uint32_t Next();           // the reference genrand_int32

 private:
  enum { kStateSize = 624 };
  uint32_t m_State[kStateSize];
  int m_Index;
};

MersenneTwister& EncryptionHeaderRandom();
