// TextFingerprint.h - what a reader remembers of the text its file held: the length and a
// 64-bit digest of the bytes, so that a save can tell whether the file still holds that text
// without keeping a second copy of it.
//
// The digest is FNV-1a. Each of its steps maps the state one to one, so two texts of the same
// length that differ in a single byte never share a digest; other differences share one with a
// chance of 1 in 2^64.
#pragma once

#include <cstdint>

struct TextFingerprint {
  int size = -1;  // -1: no text known
  uint64_t digest = 0;

  bool operator==(const TextFingerprint& other) const { return size == other.size && digest == other.digest; }
  bool operator!=(const TextFingerprint& other) const { return !(*this == other); }
};

TextFingerprint FingerprintOf(const char* bytes, int size);
// The fingerprint of the text of before followed by size more bytes; the size
// stays -1 past 2^31 - 1 bytes, which no reader holds.
TextFingerprint FingerprintFollowedBy(const TextFingerprint& before, const char* bytes, int size);
