// SearchTree<int> insert and find of 100 to 100000 names: a keyword-like
// spread of first characters, so each of the 96 branches holds about one
// 96th of the names in its linear list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "base/SearchTree.h"
#include "base/String.h"

namespace {
std::vector<String> Names(int count) {
  static const char kFirst[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
  std::mt19937 random(5);
  std::vector<String> names;
  names.reserve(count);
  char text[32];
  for (int i = 0; i < count; ++i) {
    snprintf(text, sizeof text, "%c%c_name%06d", kFirst[random() % (sizeof kFirst - 1)],
             kFirst[random() % (sizeof kFirst - 1)], i);
    names.emplace_back(text);
  }
  return names;
}

void Insert(benchmark::State& state) {
  const std::vector<String> names = Names(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SearchTree<int> tree;
    for (const String& name : names) *tree.Insert(name) = 1;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Every name once, in another letter case than inserted.
void Find(benchmark::State& state) {
  const std::vector<String> names = Names(static_cast<int>(state.range(0)));
  SearchTree<int> tree;
  for (const String& name : names) *tree.Insert(name) = 1;
  std::vector<String> lookups = names;
  for (String& name : lookups) name.StrLwr();
  for (auto _ : state) {
    int found = 0;
    for (const String& name : lookups) found += tree.Find(name) != nullptr;
    if (found != state.range(0)) state.SkipWithError("names lost");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
}  // namespace

BENCHMARK(Insert)
    ->Name("searchtree/insert")
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Find)
    ->Name("searchtree/find")
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMicrosecond);
