// Fuzzes the stored key chains and scalar tracks: reads a position, a
// rotation and a scale chain and a FloatKeyTrack one after another from one
// file, as an object file holds them, then looks keys up and interpolates at
// times around every key. On a chain in time order the indexed lookup must
// find the same key as the walk along the chain.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/ErrorClass.h"
#include "base/String.h"
#include "engine/FloatKeyTrack.h"
#include "engine/KeyFrames.h"
#include "files/File.h"
#include "fuzz/FuzzSupport.h"

namespace {

const float kFixedTimes[] = {-1e30f,
                             -3.0f,
                             0.0f,
                             2.5f,
                             7.5f,
                             42.0f,
                             1e30f,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};

template <class T>
std::vector<float> TimesAround(const VRK_KeyBase<T>* head) {
  std::vector<float> times(std::begin(kFixedTimes), std::end(kFixedTimes));
  for (const VRK_KeyBase<T>* key = head; key && times.size() < 64; key = key->next) {
    times.push_back(key->time);
    if (key->next) times.push_back(key->time + (key->next->time - key->time) * 0.5f);
  }
  return times;
}

template <class T>
bool InTimeOrder(const VRK_KeyBase<T>* head) {
  for (const VRK_KeyBase<T>* key = head; key && key->next; key = key->next)
    if (!(key->time <= key->next->time)) return false;  // NaN counts as disorder
  return true;
}

template <class T, class Interpolate>
void Exercise(VRK_KeyBase<T>* head, KeyLoop loop, Interpolate interpolate) {
  std::vector<KeyIndexEntry<T>> index;
  for (VRK_KeyBase<T>* key = head; key; key = key->next) index.push_back({key, key->time});
  const bool ordered = InTimeOrder(head);
  for (float t : TimesAround(head)) {
    VRK_KeyBase<T>* walked = FindKey(head, static_cast<const KeyIndexEntry<T>*>(nullptr), 0, t);
    VRK_KeyBase<T>* found = FindKey(head, index.data(), static_cast<int>(index.size()), t);
    if (ordered && walked != found && walked->time != found->time)
      FuzzFailure("indexed and walked key lookups disagree");
    interpolate(t, found, head, loop);
  }
}

template <class T>
VRK_KeyBase<T>* ReadChain(File& file) {
  auto* head = new VRK_KeyBase<T>;
  int read = head->Read(file);
  if (read != CountKeys(head)) FuzzFailure("Read does not return the chain's length");
  return head;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInputFile("data/keys.bin", data, size);
  File file;
  VRK_PosKey* positions = nullptr;
  VRK_RotKey* rotations = nullptr;
  VRK_ScaleKey* scales = nullptr;
  FloatKeyTrack track;
  try {
    if (!file.Open(String("data\\keys.bin"), FileAccess::kReadOnly, FileMode::kInMemory,
                   FileFailure::kReported))
      FuzzFailure("the input file cannot be opened");
    positions = ReadChain<VRK_PosKeyData>(file);
    rotations = ReadChain<VRK_RotKeyData>(file);
    scales = ReadChain<VRK_ScaleKeyData>(file);
    track.Read(file);
  } catch (const ErrorMsg&) {
    // An undecodable compressed file: nothing read.
  }
  if (track.count < 0 || (track.count > 0 && !track.keys)) FuzzFailure("a track claims keys it lacks");

  const KeyLoop loops[] = {{0, 0.0f}, {1, 100.0f}, {1, positions ? positions->time : 0.0f}};
  for (KeyLoop loop : loops) {
    if (positions)
      Exercise(positions, loop, [](float t, const VRK_PosKey* k, const VRK_PosKey* h, KeyLoop l) {
        InterpolateVector(t, k, h, l);
      });
    if (scales)
      Exercise(scales, loop, [](float t, const VRK_ScaleKey* k, const VRK_ScaleKey* h, KeyLoop l) {
        InterpolateVector(t, k, h, l);
      });
    if (rotations)
      Exercise(rotations, loop, [](float t, const VRK_RotKey* k, const VRK_RotKey* h, KeyLoop l) {
        InterpolateRotation(t, k, h, l);
      });
  }
  if (rotations) {
    for (const VRK_RotKey* key = rotations; key; key = key->next)
      EaseCurve(0.5f, key->data.params[8], key->data.params[7]);
  }
  if (track.count > 0) {
    const double xs[] = {
        -12.5, -3.0, 0.0, 2.5, 7.5, 42.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()};
    for (double x : xs) EvaluateFloatTrack(track, x);
    for (int i = 0; i < track.count && i < 16; ++i) EvaluateFloatTrack(track, track.keys[i].time + 0.25);
  }
  FreeKeyChain(positions);
  FreeKeyChain(rotations);
  FreeKeyChain(scales);
  return 0;
}
