// MaterialState.h - material colours in the D3DMATERIAL9 order, five scalar
// tracks and the shader effect binding of one material.
//
// Destruction: the effect binding first, then the tracks' keys, last first.
#pragma once

#include <cstdint>

#include "engine/FloatKeyTrack.h"
#include "engine/VRK_ShaderEffect.h"

struct MaterialColor {
  float r, g, b, a;
};

struct MaterialState {
  MaterialState();
  MaterialState(const MaterialState&) = delete;
  MaterialState& operator=(const MaterialState&) = delete;

  MaterialColor diffuse;
  MaterialColor ambient;
  MaterialColor specular;
  MaterialColor emissive;
  float power;
  float value;
  uint8_t enabled;
  int32_t mode;
  int32_t extra[2];
  FloatKeyTrack tracks[5];
  // Last member, so that it dies first, before the tracks (last one first).
  EffectBinding binding;
};
