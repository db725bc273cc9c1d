#include "FilesTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "files/Compress.h"

void WriteBytes(const std::string& path, const Bytes& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return;
  if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

Bytes ReadBytes(const std::string& path) {
  Bytes bytes;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return bytes;
  unsigned char chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  fclose(f);
  return bytes;
}

std::string ThrownMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const ErrorMsg& error) {
    return error.message;
  }
  return "<no error>";
}

std::string ThrownName(const std::function<void()>& action) {
  try {
    action();
  } catch (const ErrorMsg& error) {
    return error.name;
  }
  return "<no error>";
}

Bytes RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<unsigned char>(random());
  return bytes;
}

Bytes MixedBytes(size_t size, uint32_t seed) {
  static const char kWords[] = "shadow particle detail resolution adapter refresh window vsync ";
  std::mt19937 random(seed);
  Bytes bytes;
  bytes.reserve(size);
  while (bytes.size() < size) {
    switch (random() % 3) {
      case 0:
        for (int i = 0; i < 200; ++i)
          bytes.push_back(static_cast<unsigned char>(kWords[random() % (sizeof kWords - 1)]));
        break;
      case 1: {
        unsigned char record[4] = {static_cast<unsigned char>(random()), 0, 0, 0x3F};
        for (int i = 0, n = 1 + random() % 300; i < n; ++i) bytes.insert(bytes.end(), record, record + 4);
        break;
      }
      default:
        for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<unsigned char>(random()));
    }
  }
  bytes.resize(size);
  return bytes;
}

Bytes TextBytes(size_t size, uint32_t seed) {
  static const char* const kWords[] = {"the",    "shadow",     "detail",    "of",      "particle",
                                       "window", "resolution", "refresh",   "adapter", "sound",
                                       "and",    "video",      "subtitles", "language"};
  const size_t kWordCount = sizeof kWords / sizeof kWords[0];
  std::mt19937 random(seed);
  std::vector<std::string> lines;
  Bytes bytes;
  while (bytes.size() < size) {
    std::string line;
    if (!lines.empty() && random() % 4 == 0) {
      line = lines[random() % lines.size()];
    } else if (random() % 3 == 0) {
      // One draw after the other: the operands of + may be evaluated in either order.
      const uint32_t value = random() % 2000;
      const uint32_t word = random() % kWordCount;
      line = std::string(kWords[word]) + "=" + std::to_string(value);
    } else {
      for (int i = 0, n = 3 + random() % 9; i < n; ++i)
        line += std::string(i ? " " : "") + kWords[random() % kWordCount];
    }
    lines.push_back(line);
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  bytes.resize(size);
  return bytes;
}

uint32_t Crc32(const Bytes& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::unique_ptr<unsigned char[]> ExactCopy(const Bytes& bytes) {
  std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), copy.get());
  return copy;
}

Bytes CompressWith(int algorithm, const Bytes& input, int unitSize) {
  CCompress compress;
  compress.m_Algorithm = algorithm;
  compress.m_UnitSize = unitSize;
  unsigned char* result = nullptr;
  int length = compress.Compress(&result, static_cast<int>(input.size()), ExactCopy(input).get());
  std::unique_ptr<unsigned char[]> owned(result);
  return length > 0 ? Bytes(result, result + length) : Bytes();
}

Bytes DecompressWith(CCompress& compress, const Bytes& buffer, int* length) {
  unsigned char* result = nullptr;
  int n = compress.Decompress(static_cast<int>(buffer.size()), ExactCopy(buffer).get(), &result);
  std::unique_ptr<unsigned char[]> owned(result);
  if (length) *length = n;
  return n > 0 && result ? Bytes(result, result + n) : Bytes();
}
