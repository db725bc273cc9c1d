// DynaMem and DynaMemSort at 1e3 to 1e6 elements: New, Delete, Get and Sort
// timed on their own (manual time); filling and emptying around them is not
// counted. Elements are display-mode records, as the resolution list holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "base/DynaMem.h"

namespace {
struct Mode {
  unsigned Width, Height, RefreshRate, Format;
};

int CompareElements(const Mode& a, const Mode& b) {
  if (a.Width != b.Width) return a.Width < b.Width ? -1 : 1;
  if (a.Height != b.Height) return a.Height < b.Height ? -1 : 1;
  if (a.RefreshRate != b.RefreshRate) return a.RefreshRate < b.RefreshRate ? -1 : 1;
  return 0;
}

typedef DynaMemSort<Mode, 16> ModeList;
typedef std::chrono::steady_clock Clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

void Fill(ModeList& list, int count) {
  for (int i = 0; i < count; ++i) list.New();
}

void Finish(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void New(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ModeList list;
    Clock::time_point start = Clock::now();
    Fill(list, count);
    state.SetIterationTime(Seconds(start));
  }
  Finish(state);
}

// Every element in a shuffled order, so the free-slot hint is hit and missed.
void Delete(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  for (auto _ : state) {
    ModeList list;
    Fill(list, count);
    Clock::time_point start = Clock::now();
    for (int nr : order) list.Delete(nr);
    state.SetIterationTime(Seconds(start));
  }
  Finish(state);
}

// A walk by position over every element; the index was rebuilt before.
void Get(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ModeList list;
  Fill(list, count);
  list.UpdateIndex();
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    unsigned sum = 0;
    for (int pos = 0; pos < count; ++pos) sum += list.Get(pos)->Width;
    benchmark::DoNotOptimize(sum);
    state.SetIterationTime(Seconds(start));
  }
  Finish(state);
}

// Sorts modes of random sizes; each iteration deals new sizes first.
void Sort(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::mt19937 random(11);
  ModeList list;
  Fill(list, count);
  for (auto _ : state) {
    for (int nr = 0; nr < count; ++nr) {
      Mode* mode = list.GetByNr(nr);
      mode->Width = static_cast<unsigned>(320 + random() % 2000);
      mode->Height = static_cast<unsigned>(200 + random() % 1500);
      mode->RefreshRate = static_cast<unsigned>(60 + random() % 4 * 15);
      mode->Format = 22;
    }
    list.New();  // sorting holds until the next change: back to slot order
    list.Delete(count);
    Clock::time_point start = Clock::now();
    list.Sort();
    state.SetIterationTime(Seconds(start));
  }
  Finish(state);
}

void Sizes(benchmark::internal::Benchmark* bench) {
  bench->RangeMultiplier(10)->Range(1000, 1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(New)->Name("dynamem/new")->Apply(Sizes);
BENCHMARK(Delete)->Name("dynamem/delete")->Apply(Sizes);
BENCHMARK(Get)->Name("dynamem/get")->Apply(Sizes);
BENCHMARK(Sort)->Name("dynamem/sort")->Apply(Sizes);
