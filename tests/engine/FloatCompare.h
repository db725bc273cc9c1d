// FloatCompare.h - float comparison in units in the last place, for checking
// our D3DX operations against known and reference results.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// True when a and b are at most maxUlps float32 steps apart, or both lie
// within absNearZero of each other (where ulps are meaningless around 0).
inline bool FloatsAgree(float a, float b, int maxUlps = 2, float absNearZero = 1e-6f) {
  if (std::fabs(a - b) <= absNearZero) return true;
  if ((a < 0) != (b < 0)) return false;
  int32_t ia, ib;
  std::memcpy(&ia, &a, 4);
  std::memcpy(&ib, &b, 4);
  int64_t diff = (int64_t)ia - (int64_t)ib;
  return diff <= maxUlps && diff >= -maxUlps;
}
