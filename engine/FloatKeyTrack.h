// FloatKeyTrack.h - a scalar key track (hold, linear or Hermite, optionally
// looping) and its stored form.
//
// The track owns its key array; it is not copyable.
#pragma once

#include <cstdint>

class File;

struct FloatKey {
  float time;
  float value;
  float inTangent;
  float outTangent;
};

struct FloatKeyTrack {
  FloatKeyTrack() = default;
  FloatKeyTrack(const FloatKeyTrack&) = delete;
  FloatKeyTrack& operator=(const FloatKeyTrack&) = delete;
  ~FloatKeyTrack() { Clear(); }

  // Frees the keys; count and the second flag become 0, the rest stays.
  void Clear();
  // Stored form: count, mode (int32), loop flag, second flag (uint8),
  // loop end (float32), then count keys of four float32.
  bool Write(File& file) const;
  // Replaces the track with the next stored track; when the keys cannot be
  // read the track is left without keys. A count beyond the end of the file
  // fails like the short read it stands for: false from a virtual file, the
  // file's read error from a stream.
  bool Read(File& file);

  int count = 0;
  int mode = 1;  // < 0 hold, 0 linear, > 0 Hermite
  uint8_t loop = 0;
  uint8_t secondFlag = 0;
  float loopEnd = 0.0f;  // with loop set: the time at which the track wraps to its first key
  FloatKey* keys = nullptr;
};

static_assert(sizeof(FloatKey) == 16, "stored key is four float32");

// The track's value at x; the track must have at least one key.
float EvaluateFloatTrack(const FloatKeyTrack& track, double x);
