#include "textfiles/TextFingerprint.h"

#include <climits>

namespace {
const uint64_t kOffsetBasis = 0xCBF29CE484222325ull;
const uint64_t kPrime = 0x100000001B3ull;
}  // namespace

TextFingerprint FingerprintFollowedBy(const TextFingerprint& before, const char* bytes, int size) {
  TextFingerprint fingerprint = before;
  for (int i = 0; i < size; ++i) {
    fingerprint.digest ^= static_cast<unsigned char>(bytes[i]);
    fingerprint.digest *= kPrime;
  }
  fingerprint.size = before.size < 0 || size > INT_MAX - before.size ? -1 : before.size + size;
  return fingerprint;
}

TextFingerprint FingerprintOf(const char* bytes, int size) {
  TextFingerprint empty;
  empty.size = 0;
  empty.digest = kOffsetBasis;
  return FingerprintFollowedBy(empty, bytes, size);
}
