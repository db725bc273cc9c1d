// Fuzzes VRK_3dObject::Load. The first input byte picks the process-wide
// load settings (ObjectFileVersion 107 to 110, the key time window on or off
// and its bounds); the rest is the stored object. A loaded object is saved,
// evaluated at times around its keys, and its saved form loaded again: saving
// that must give the same bytes.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "base/ErrorClass.h"
#include "base/String.h"
#include "engine/VRK_3dObject.h"
#include "files/File.h"
#include "framework/VRK_Base.h"
#include "fuzz/FuzzSupport.h"

namespace {

const int kVersions[] = {107, 108, 109, 110};
const KeyTimeWindowSettings kWindows[] = {{1, 0.0f, 10.0f}, {1, 2.5f, 7.5f}, {1, -5.0f, 0.0f},
                                          {1, 5.0f, 1.0f},  {1, 0.0f, 0.0f}, {1, -1e30f, 1e30f},
                                          {1, 1.0f, 1e9f},  {1, 3.0f, 3.0f}};

void UseSettings(uint8_t pick) {
  ObjectFileVersion = kVersions[pick & 3];
  KeyTimeWindow = (pick & 4) ? kWindows[(pick >> 3) & 7] : KeyTimeWindowSettings{0, 0.0f, 0.0f};
}

// Loads the object from path; false when Load refuses it.
bool LoadFrom(const char* path, VRK_3dObject& object) {
  File file;
  try {
    if (!file.Open(String(path), FileAccess::kReadOnly, FileMode::kInMemory, FileFailure::kReported))
      FuzzFailure("the object file cannot be opened");
    object.Load(file);
  } catch (const VRK_Error&) {
    return false;
  } catch (const ErrorMsg&) {
    return false;
  }
  return true;
}

void SaveTo(const char* path, VRK_3dObject& object) {
  File file;
  if (!file.Create(String(path), FileCreation::kWriteOnly, FileFailure::kReported))
    FuzzFailure("the output file cannot be created");
  try {
    object.Save(file);
  } catch (const VRK_Error&) {
    FuzzFailure("a loaded object cannot be saved");
  }
  file.Close(false);
}

void EvaluateAround(VRK_3dObject& object) {
  std::vector<double> times = {-30.0, 0.0,   2.5,    50.0,
                               250.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()};
  int n = 0;
  for (const VRK_PosKey* key = object.m_PosKeys; key && n < 16; key = key->next, ++n)
    times.push_back(key->time);
  for (const VRK_RotKey* key = object.m_RotKeys; key && n < 32; key = key->next, ++n)
    times.push_back(key->time);
  for (double t : times) {
    object.Evaluate(t, 1, 0);
    object.Evaluate(t, 1, 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  UseSettings(data[0]);
  WriteInputFile("data/object.bin", data + 1, size - 1);
  VRK_3dObject object;
  bool loaded = LoadFrom("data\\object.bin", object);
  ObjectFileVersion = 110;
  KeyTimeWindow = {0, 0.0f, 0.0f};
  if (!loaded) return 0;

  SaveTo("data/saved1.bin", object);
  EvaluateAround(object);

  VRK_3dObject again;
  if (!LoadFrom("data\\saved1.bin", again)) FuzzFailure("a saved object does not load again");
  SaveTo("data/saved2.bin", again);
  if (ReadWholeFile("data/saved1.bin") != ReadWholeFile("data/saved2.bin"))
    FuzzFailure("saving a reloaded object changes its stored form");
  return 0;
}
