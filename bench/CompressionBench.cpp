// Compresses and decompresses one 16 MiB input with CCompress ids 2, 3 and 4
// and with liblzma's .lzma coder (the coder of xz --format=lzma) at the same
// settings. Counters: packed size in bytes and ratio to the input.
#include <benchmark/benchmark.h>
#include <lzma.h>

#include <cstring>
#include <memory>
#include <vector>

#include "FilesTestSupport.h"
#include "files/Compress.h"

namespace {
const size_t kInputSize = 16u << 20;

const Bytes& Input() {
  static const Bytes input = MixedBytes(kInputSize, 2024);
  return input;
}

void Report(benchmark::State& state, size_t packed) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kInputSize);
  state.counters["packed"] = static_cast<double>(packed);
  state.counters["ratio"] = static_cast<double>(packed) / kInputSize;
}

lzma_options_lzma XzOptions(int algorithm) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 6);
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  switch (algorithm) {
    case 2: options.dict_size = 1u << 23; options.mode = LZMA_MODE_FAST; options.nice_len = 32;
            options.mf = LZMA_MF_HC4; options.depth = 32; break;
    case 3: options.dict_size = 1u << 16; options.mode = LZMA_MODE_FAST; options.nice_len = 5;
            options.mf = LZMA_MF_HC4; options.depth = 18; break;
    default: options.dict_size = 1u << 23; options.mode = LZMA_MODE_NORMAL; options.nice_len = 128;
             options.mf = LZMA_MF_BT4; options.depth = 80; break;
  }
  return options;
}

// Runs a prepared coder over the whole input in one call; empty on failure.
Bytes RunCoder(lzma_stream& stream, const Bytes& input, size_t capacity) {
  Bytes out(capacity);
  stream.next_in = input.data();
  stream.avail_in = input.size();
  stream.next_out = out.data();
  stream.avail_out = out.size();
  lzma_ret result = lzma_code(&stream, LZMA_FINISH);
  out.resize(result == LZMA_STREAM_END ? stream.total_out : 0);
  lzma_end(&stream);
  return out;
}

Bytes XzCompress(int algorithm, const Bytes& input) {
  lzma_options_lzma options = XzOptions(algorithm);
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return Bytes();
  return RunCoder(stream, input, input.size() + input.size() / 20 + 65536);
}

Bytes XzDecompress(const Bytes& packed) {
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) return Bytes();
  return RunCoder(stream, packed, kInputSize);
}

void OursCompress(benchmark::State& state) {
  const int algorithm = static_cast<int>(state.range(0));
  size_t packed = 0;
  for (auto _ : state) {
    CCompress compress;
    compress.m_Algorithm = algorithm;
    unsigned char* result = nullptr;
    packed = static_cast<size_t>(compress.Compress(&result, static_cast<int>(kInputSize), Input().data()));
    benchmark::DoNotOptimize(result);
    delete[] result;
  }
  Report(state, packed);
}

void OursDecompress(benchmark::State& state) {
  const Bytes packed = CompressWith(static_cast<int>(state.range(0)), Input());
  for (auto _ : state) {
    CCompress compress;
    unsigned char* result = nullptr;
    int length = compress.Decompress(static_cast<int>(packed.size()), packed.data(), &result);
    if (length != static_cast<int>(kInputSize) || memcmp(result, Input().data(), kInputSize) != 0)
      state.SkipWithError("round trip failed");
    delete[] result;
  }
  Report(state, packed.size());
}

void XzCompressBench(benchmark::State& state) {
  const int algorithm = static_cast<int>(state.range(0));
  size_t packed = 0;
  for (auto _ : state) {
    Bytes result = XzCompress(algorithm, Input());
    packed = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  Report(state, packed);
}

void XzDecompressBench(benchmark::State& state) {
  const Bytes packed = XzCompress(static_cast<int>(state.range(0)), Input());
  for (auto _ : state) {
    Bytes result = XzDecompress(packed);
    if (result != Input()) state.SkipWithError("round trip failed");
  }
  Report(state, packed.size());
}
}  // namespace

// Arguments are the CCompress ids whose settings both coders use.
BENCHMARK(OursCompress)->Name("compress/ours")->DenseRange(2, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(XzCompressBench)->Name("compress/xz")->DenseRange(2, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(OursDecompress)->Name("decompress/ours")->DenseRange(2, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(XzDecompressBench)->Name("decompress/xz")->DenseRange(2, 4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
