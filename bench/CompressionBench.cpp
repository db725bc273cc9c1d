// Compresses and decompresses one 16 MiB input with CCompress ids 2, 3 and 4
// and with liblzma's .lzma coder (the coder of xz --format=lzma) at the same
// settings. Counters: packed size in bytes and ratio to the input.
//
// compress/paired runs both coders once per round, taking turns at going
// first, and keeps each round's speed ratio (ours / xz), so that load on the
// machine falls on both alike; its counters are the median ratio, a 95 %
// interval of that median, and the extremes (CPU time and wall time), and the
// ratio of each coder's fastest round.
#include <benchmark/benchmark.h>
#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FilesTestSupport.h"
#include "PairedRounds.h"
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
    case 2:
      options.dict_size = 1u << 23;
      options.mode = LZMA_MODE_FAST;
      options.nice_len = 32;
      options.mf = LZMA_MF_HC4;
      options.depth = 32;
      break;
    case 3:
      options.dict_size = 1u << 16;
      options.mode = LZMA_MODE_FAST;
      options.nice_len = 5;
      options.mf = LZMA_MF_HC4;
      options.depth = 18;
      break;
    default:
      options.dict_size = 1u << 23;
      options.mode = LZMA_MODE_NORMAL;
      options.nice_len = 128;
      options.mf = LZMA_MF_BT4;
      options.depth = 80;
      break;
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

// Time of one compression of the input by our coder or by liblzma's.
Clocks TimeCompression(bool ours, int algorithm) {
  return TimeOf([&] {
    if (ours) {
      CCompress compress;
      compress.m_Algorithm = algorithm;
      unsigned char* result = nullptr;
      compress.Compress(&result, static_cast<int>(kInputSize), Input().data());
      benchmark::DoNotOptimize(result);
      delete[] result;
    } else {
      Bytes result = XzCompress(algorithm, Input());
      benchmark::DoNotOptimize(result.data());
    }
  });
}

void PairedCompress(benchmark::State& state) {
  const int algorithm = static_cast<int>(state.range(0));
  const std::vector<RoundTimes> rounds = RunPairedRounds(
      state, [&] { return TimeCompression(true, algorithm); },
      [&] { return TimeCompression(false, algorithm); });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 * kInputSize);
  double oursFastest = 1e30, xzFastest = 1e30;  // CPU seconds of the least disturbed round
  for (const RoundTimes& round : rounds) {
    oursFastest = std::min(oursFastest, round.ours.cpu);
    xzFastest = std::min(xzFastest, round.reference.cpu);
  }
  // Load on the machine only ever adds time, so the fastest rounds come closest to either coder's own speed.
  state.counters["fastest_speed_ratio"] = xzFastest / oursFastest;
  state.counters["ours_fastest_ms"] = 1e3 * oursFastest;
  state.counters["xz_fastest_ms"] = 1e3 * xzFastest;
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
// Rounds: on a shared machine single rounds of id 4 scatter by ±15 %; 60 of
// them narrow the 95 % interval of the median to a few per cent. Ids 2 and 3
// scatter less or take less time.
BENCHMARK(PairedCompress)
    ->Name("compress/paired")
    ->DenseRange(2, 3)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PairedCompress)->Name("compress/paired")->Arg(4)->Iterations(60)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
