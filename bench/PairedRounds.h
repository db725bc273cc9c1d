// Timing for benchmarks that run two contenders in turns, one round each,
// and report the median of the per-round ratios, so that load on a shared
// machine falls on both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

struct Clocks {
  double wall;
  double cpu;  // of this thread: time the code was not running is left out
};

Clocks Now();

// The time `work` took on both clocks.
template <typename Work>
Clocks TimeOf(Work&& work) {
  const Clocks start = Now();
  work();
  const Clocks end = Now();
  return {end.wall - start.wall, end.cpu - start.cpu};
}

// Counters <name>_median, _low95, _high95 (a distribution-free 95 % interval
// of the median), _min and _max of `values`.
void ReportMedian(benchmark::State& state, const char* name, std::vector<double> values);

struct RoundTimes {
  Clocks ours;
  Clocks reference;
};

// One round per iteration of state: `ours` and `reference` each run once,
// taking turns at going first. Reports the counter "rounds" and the medians of
// the rounds' speed ratios (reference time / our time) as cpu_speed_ratio_*
// and wall_speed_ratio_*; answers every round's times.
std::vector<RoundTimes> RunPairedRounds(benchmark::State& state, const std::function<Clocks()>& ours,
                                        const std::function<Clocks()>& reference);
