// Stored forms of key chains and scalar tracks: little-endian, packed, every
// field through File's Read and Write.
#include <cstdint>

#include "engine/FloatKeyTrack.h"
#include "engine/KeyFrames.h"
#include "files/File.h"
#include "platform/FileSystem.h"

template <class T>
int VRK_KeyBase<T>::Write(File& file) {
  int written = 0;
  for (VRK_KeyBase* key = this; key; key = key->next) {
    uint8_t more = key->next ? 1 : 0;
    file.Write(4, &key->time);
    file.Write(2, &key->interpolation);
    file.Write((int)sizeof(T), &key->data);
    file.Write(1, &more);
    ++written;
  }
  return written;
}

template <class T>
int VRK_KeyBase<T>::Read(File& file) {
  int read = 1;
  VRK_KeyBase* key = this;
  for (;;) {
    uint8_t more = 0;
    if (!file.Read(4, &key->time) || !file.Read(2, &key->interpolation) ||
        !file.Read((int)sizeof(T), &key->data) || !file.Read(1, &more) || !more)
      return read;
    key->next = new VRK_KeyBase;
    key = key->next;
    ++read;
  }
}

template class VRK_KeyBase<VRK_PosKeyData>;
template class VRK_KeyBase<VRK_ScaleKeyData>;
template class VRK_KeyBase<VRK_RotKeyData>;

bool FloatKeyTrack::Write(File& file) const {
  bool ok = file.Write(4, &count) && file.Write(4, &mode) && file.Write(1, &loop) &&
            file.Write(1, &secondFlag) && file.Write(4, &loopEnd);
  if (ok && count > 0) ok = file.Write(count * (int)sizeof(FloatKey), keys);
  return ok;
}

bool FloatKeyTrack::Read(File& file) {
  Clear();
  int storedCount = 0;
  if (!file.Read(4, &storedCount) || !file.Read(4, &mode) || !file.Read(1, &loop) ||
      !file.Read(1, &secondFlag) || !file.Read(4, &loopEnd))
    return false;
  if (storedCount <= 0) return true;
  // A count whose keys would not fit in what is left of the file is damaged
  // data; refusing it before allocating keeps it from asking for gigabytes.
  // The refusal is what the short read would give: false from a virtual
  // file, the read error from a stream.
  if (storedCount > (file.m_Size - file.m_Position) / (int)sizeof(FloatKey)) {
    Clear();
    if (!file.m_Virtual) file.ReadError(0);
    return false;
  }
  keys = new FloatKey[storedCount];
  if (!file.Read(storedCount * (int)sizeof(FloatKey), keys)) {
    // A track whose keys are missing must not claim them.
    Clear();
    return false;
  }
  count = storedCount;
  return true;
}
