// LayerParams.h - the animation block of a texture layer (also the head of
// every model map): five scalar tracks with their current values, a matrix
// and a few settings.
//
// The block owns its tracks' keys; it is not copyable.
#pragma once

#include <cstdint>

#include "engine/D3DXMath.h"
#include "engine/FloatKeyTrack.h"

struct LayerParams {
  LayerParams() { Reset(); }

  // Frees the tracks' keys and restores the five current values.
  void Clear();
  // Every field back to its initial value, the tracks cleared.
  void Reset();

  int32_t intValue;
  int16_t shortValue;
  FloatKeyTrack tracks[5];
  float values[5];  // one current value per track
  D3DXMATRIX matrix;
  uint8_t flag;
  float factor;
  uint8_t bytes[4];
};
