#include "engine/LayerParams.h"

namespace {

const float kInitialValues[5] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

void LayerParams::Clear() {
  for (int i = 0; i < 5; ++i) {
    tracks[i].Clear();
    values[i] = kInitialValues[i];
  }
}

void LayerParams::Reset() {
  intValue = 0;
  shortValue = -1;
  for (FloatKeyTrack& track : tracks) {
    track.Clear();
    track.mode = 1;
    track.loop = 0;
    track.loopEnd = 0.0f;
  }
  for (int i = 0; i < 5; ++i) values[i] = kInitialValues[i];
  D3DXMatrixIdentity(&matrix);
  flag = 0;
  factor = 1.0f;
  for (uint8_t& b : bytes) b = 0;
}
