// Fuzzes CCompress::Decompress with any first (algorithm) byte, then checks
// that the input bytes survive Compress followed by Decompress for the
// stored, run-length (record sizes 1 to 8) and fast LZMA algorithms.
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/ErrorClass.h"
#include "files/Compress.h"
#include "fuzz/FuzzSupport.h"

namespace {

void DecompressAnything(const uint8_t* data, size_t size) {
  CCompress codec;
  unsigned char* raw = nullptr;
  try {
    int length = codec.Decompress(static_cast<int>(size), data, &raw);
    std::unique_ptr<unsigned char[]> result(raw);
    if (length > 0 && !result) FuzzFailure("a positive length without a buffer");
    if (length > 0) (void)result[length - 1];  // the whole length must be addressable
  } catch (const ErrorMsg&) {
    if (raw) FuzzFailure("a refused buffer was still handed out");
  }
}

void RoundTrip(const uint8_t* data, size_t size) {
  if (size < 1) return;
  static const int kAlgorithms[] = {0, 1, 3};
  CCompress codec;
  codec.m_Algorithm = kAlgorithms[data[0] % 3];
  codec.m_UnitSize = 1 + (data[0] >> 2) % 8;
  unsigned char* packedRaw = nullptr;
  int packedLength = codec.Compress(&packedRaw, static_cast<int>(size), data);
  std::unique_ptr<unsigned char[]> packed(packedRaw);
  if (packedLength <= 0 || !packed) FuzzFailure("Compress refused a valid input");

  CCompress reader;
  unsigned char* unpackedRaw = nullptr;
  int unpackedLength = reader.Decompress(packedLength, packed.get(), &unpackedRaw);
  std::unique_ptr<unsigned char[]> unpacked(unpackedRaw);
  if (unpackedLength != static_cast<int>(size) || memcmp(unpacked.get(), data, size) != 0)
    FuzzFailure("Decompress does not give back what Compress was given");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecompressAnything(data, size);
  RoundTrip(data, size);
  return 0;
}
