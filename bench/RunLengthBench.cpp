// Run-length compression (CCompress id 1, 4-byte records) and decompression
// of 64 MiB against memcpy of the same bytes, on two inputs: game-like mixed
// data and long runs of equal records.
//
// runlength/paired_decompress times a decompression and a copy into a fresh
// buffer in each round, taking turns at going first, and reports the median
// of the rounds' speed ratios (decompression / copy) with its 95 % interval.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "FilesTestSupport.h"
#include "PairedRounds.h"
#include "files/Compress.h"

namespace {
const size_t kInputSize = 64u << 20;

// Argument 0: the mixed data of the compression benchmark; 1: runs of 1 to
// 2000 equal records with a few literal records between them.
const Bytes& Input(int kind) {
  static const Bytes mixed = MixedBytes(kInputSize, 2024);
  static const Bytes runs = [] {
    Bytes bytes;
    bytes.reserve(kInputSize);
    uint32_t seed = 99;
    while (bytes.size() < kInputSize) {
      seed = seed * 1664525u + 1013904223u;
      const unsigned char record[4] = {static_cast<unsigned char>(seed >> 24), 0x10, 0x20, 0x30};
      for (uint32_t n = 1 + (seed >> 8) % 2000; n > 0; --n) bytes.insert(bytes.end(), record, record + 4);
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(seed >> (i * 8)));
    }
    bytes.resize(kInputSize);
    return bytes;
  }();
  return kind == 0 ? mixed : runs;
}

void Report(benchmark::State& state, size_t packed) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kInputSize);
  if (packed) state.counters["ratio"] = static_cast<double>(packed) / kInputSize;
}

void Memcpy(benchmark::State& state) {
  const Bytes& input = Input(static_cast<int>(state.range(0)));
  std::vector<unsigned char> copy(kInputSize);
  for (auto _ : state) {
    memcpy(copy.data(), input.data(), kInputSize);
    benchmark::DoNotOptimize(copy.data());
  }
  Report(state, 0);
}

// A fresh buffer per copy, as Compress and Decompress hand one out each time.
void MemcpyFresh(benchmark::State& state) {
  const Bytes& input = Input(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    unsigned char* copy = new unsigned char[kInputSize];
    memcpy(copy, input.data(), kInputSize);
    benchmark::DoNotOptimize(copy);
    delete[] copy;
  }
  Report(state, 0);
}

void Compress(benchmark::State& state) {
  const Bytes& input = Input(static_cast<int>(state.range(0)));
  int packed = 0;
  for (auto _ : state) {
    CCompress compress;
    compress.m_Algorithm = 1;
    unsigned char* result = nullptr;
    packed = compress.Compress(&result, static_cast<int>(kInputSize), input.data());
    benchmark::DoNotOptimize(result);
    delete[] result;
  }
  Report(state, static_cast<size_t>(packed));
}

void Decompress(benchmark::State& state) {
  const Bytes& input = Input(static_cast<int>(state.range(0)));
  const Bytes packed = CompressWith(1, input);
  // The round trip is checked once, before the timed runs: a check after each
  // one would read 128 MiB between them and leave the caches unlike the copy's.
  {
    CCompress compress;
    unsigned char* result = nullptr;
    int length = compress.Decompress(static_cast<int>(packed.size()), packed.data(), &result);
    std::unique_ptr<unsigned char[]> owned(result);
    if (length != static_cast<int>(kInputSize) || memcmp(result, input.data(), kInputSize) != 0) {
      state.SkipWithError("round trip failed");
      return;
    }
  }
  for (auto _ : state) {
    CCompress compress;
    unsigned char* result = nullptr;
    compress.Decompress(static_cast<int>(packed.size()), packed.data(), &result);
    benchmark::DoNotOptimize(result);
    delete[] result;
  }
  Report(state, packed.size());
}

void PairedDecompress(benchmark::State& state) {
  const Bytes& input = Input(static_cast<int>(state.range(0)));
  const Bytes packed = CompressWith(1, input);
  auto decompress = [&] {
    return TimeOf([&] {
      CCompress compress;
      unsigned char* result = nullptr;
      compress.Decompress(static_cast<int>(packed.size()), packed.data(), &result);
      benchmark::DoNotOptimize(result);
      delete[] result;
    });
  };
  auto copy = [&] {
    return TimeOf([&] {
      unsigned char* copy = new unsigned char[kInputSize];
      memcpy(copy, input.data(), kInputSize);
      benchmark::DoNotOptimize(copy);
      delete[] copy;
    });
  };
  RunPairedRounds(state, decompress, copy);
}
}  // namespace

BENCHMARK(Memcpy)->Name("memcpy")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyFresh)->Name("memcpy/fresh_buffer")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(Compress)->Name("runlength/compress")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(Decompress)->Name("runlength/decompress")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Single rounds scatter by several per cent with the page faults of the fresh
// 64 MiB; 100 rounds narrow the median's interval to about one per cent.
BENCHMARK(PairedDecompress)
    ->Name("runlength/paired_decompress")
    ->DenseRange(0, 1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
