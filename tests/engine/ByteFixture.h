// ByteFixture.h - hand-built little-endian byte images of stored records,
// written to disk with the C runtime so that our own writer is not involved.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct ByteFixture {
  std::vector<uint8_t> bytes;

  ByteFixture& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  ByteFixture& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  ByteFixture& I32(int32_t v) {
    uint32_t u = (uint32_t)v;
    return U8(u & 0xFF).U8((u >> 8) & 0xFF).U8((u >> 16) & 0xFF).U8(u >> 24);
  }
  ByteFixture& F32(float f) {
    int32_t i;
    std::memcpy(&i, &f, 4);
    return I32(i);
  }
  ByteFixture& Floats(std::initializer_list<float> values) {
    for (float f : values) F32(f);
    return *this;
  }
  ByteFixture& Text(const std::string& s) {
    I32((int32_t)s.size());
    for (char c : s) U8((uint8_t)c);
    return *this;
  }
  void Save(const char* path) const {
    FILE* f = std::fopen(path, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
};

inline std::vector<uint8_t> ReadAllBytes(const char* path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path, "rb");
  if (!f) return out;
  int c;
  while ((c = std::fgetc(f)) != EOF) out.push_back((uint8_t)c);
  std::fclose(f);
  return out;
}
