#include "engine/FloatKeyTrack.h"

#include <cmath>

void FloatKeyTrack::Clear() {
  delete[] keys;
  keys = nullptr;
  count = 0;
  secondFlag = 0;
}

namespace {

float KeyTime(const FloatKeyTrack& track, int i) {
  return i == track.count ? track.loopEnd : track.keys[i].time;
}

// The interpolation search's next probe between lo and hi, kept strictly
// inside them; keys with equal times (a zero span) probe next to lo.
int Probe(const FloatKeyTrack& track, float t, int lo, int hi) {
  float span = KeyTime(track, hi) - track.keys[lo].time;
  double m = (double)((t - track.keys[lo].time) / span * (float)(hi - lo));
  int c = lo;
  if (m > 0.0 && m < (double)(hi - lo)) c = lo + (int)m;
  if (m >= (double)(hi - lo)) c = hi;
  if (c == lo)
    c = lo + 1;
  else if (c == hi)
    c = hi - 1;
  return c;
}

}  // namespace

float EvaluateFloatTrack(const FloatKeyTrack& track, double x) {
  const FloatKey* k = track.keys;
  const int n = track.count;
  float t;
  if (track.loop) {
    double d = std::fabs(track.loopEnd - k[0].time);
    if (d > 0.0) {
      double whole = std::trunc(x / d);
      t = (float)(x >= 0.0 ? x - d * whole : x + d * (1.0 - whole));
    } else {
      // An empty loop period: every time maps to the first key.
      t = 0.0f;
    }
    t += k[0].time;
  } else {
    if (x <= k[0].time) return k[0].value;
    if (x >= k[n - 1].time) return k[n - 1].value;
    t = (float)x;
  }

  int lo = 0;
  int hi = track.loop ? n : n - 1;
  while (hi > lo + 1) {
    int c = Probe(track, t, lo, hi);
    if (KeyTime(track, c) <= t)
      lo = c;
    else
      hi = c;
  }

  const FloatKey& start = k[lo];
  const FloatKey& end = hi == n ? k[0] : k[hi];
  float span = hi == n ? track.loopEnd - start.time : end.time - start.time;
  // A segment of no length (the last key on the loop end) is at its end key
  // at once: the first key when it is the wrap. A held key keeps holding.
  if (span == 0.0f) return track.mode >= 0 ? end.value : start.value;
  float u = (t - start.time) / span;
  if (track.mode > 0) {
    float u2 = u * u;
    float u3 = u2 * u;
    float h1 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    float h2 = u3 - 2.0f * u2 + u;
    float h4 = u3 - u2;
    float h3 = 1.0f - h1;
    return h1 * start.value + h2 * start.outTangent + h3 * end.value - h4 * end.inTangent;
  }
  if (track.mode == 0) return start.value + (end.value - start.value) * u;
  return start.value;
}
