#include "PairedRounds.h"

#include <time.h>

#include <algorithm>
#include <string>

namespace {
double Seconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}
}  // namespace

Clocks Now() { return {Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_THREAD_CPUTIME_ID)}; }

std::vector<RoundTimes> RunPairedRounds(benchmark::State& state, const std::function<Clocks()>& ours,
                                        const std::function<Clocks()>& reference) {
  std::vector<RoundTimes> rounds;
  std::vector<double> cpuRatios, wallRatios;
  bool oursFirst = true;
  for (auto _ : state) {
    RoundTimes round;
    if (oursFirst) {
      round.ours = ours();
      round.reference = reference();
    } else {
      round.reference = reference();
      round.ours = ours();
    }
    cpuRatios.push_back(round.reference.cpu / round.ours.cpu);  // speed ratio: the inverse of the times
    wallRatios.push_back(round.reference.wall / round.ours.wall);
    rounds.push_back(round);
    oursFirst = !oursFirst;
  }
  state.counters["rounds"] = static_cast<double>(rounds.size());
  ReportMedian(state, "cpu_speed_ratio", cpuRatios);
  ReportMedian(state, "wall_speed_ratio", wallRatios);
  return rounds;
}

// The interval is made of the order statistics around the median that a
// binomial count of 1/2 puts the median between.
void ReportMedian(benchmark::State& state, const char* name, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  if (n == 0) return;
  // The largest k with P(Binomial(n, 1/2) < k) <= 2.5 %; the interval is [x(k), x(n+1-k)].
  double below = 0, term = 1;
  for (size_t i = 0; i < n; ++i) term *= 0.5;  // P(X = 0)
  size_t k = 0;
  while (k < n / 2 && below + term <= 0.025) {
    below += term;
    term = term * static_cast<double>(n - k) / static_cast<double>(k + 1);
    ++k;
  }
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  const std::string prefix(name);
  state.counters[prefix + "_median"] = median;
  state.counters[prefix + "_low95"] = values[k > 0 ? k - 1 : 0];
  state.counters[prefix + "_high95"] = values[k > 0 ? n - k : n - 1];
  state.counters[prefix + "_min"] = values.front();
  state.counters[prefix + "_max"] = values.back();
}
