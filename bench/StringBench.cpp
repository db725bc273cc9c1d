// String and wString: the operations the dialog and the readers use most,
// on texts of the dialog's sizes (a label, a path, a log line).
#include <benchmark/benchmark.h>

#include "base/String.h"

namespace {
const char kPath[] = "lang\\german\\strings\\interface_and_menus.txt";
const WChar kWidePath[] = W("lang\\german\\strings\\interface_and_menus.txt");

void Assign(benchmark::State& state) {
  String text;
  for (auto _ : state) {
    text.Assign(kPath);
    benchmark::DoNotOptimize(text.GetText());
  }
}

void Copy(benchmark::State& state) {
  const String source(kPath);
  for (auto _ : state) {
    String copy(source);
    benchmark::DoNotOptimize(copy.GetText());
  }
}

void CompareNoCase(benchmark::State& state) {
  const String a(kPath);
  String b(kPath);
  b.StrUpr();
  for (auto _ : state) benchmark::DoNotOptimize(a.CompareNoCase(b));
}

void Find(benchmark::State& state) {
  const String text(kPath);
  for (auto _ : state) benchmark::DoNotOptimize(text.StrStr(text.GetText(), "menus"));
}

void Format(benchmark::State& state) {
  String text;
  for (auto _ : state) {
    text.Format("Can not open file %s, Code:%i", kPath, 2);
    benchmark::DoNotOptimize(text.GetText());
  }
}

void WideAssign(benchmark::State& state) {
  wString text;
  for (auto _ : state) {
    text.Assign(kWidePath);
    benchmark::DoNotOptimize(text.GetText());
  }
}

// 8-bit text widened byte by byte, as every label from the readers is.
void WideAssignNarrow(benchmark::State& state) {
  wString text;
  for (auto _ : state) {
    text.Assign(kPath);
    benchmark::DoNotOptimize(text.GetText());
  }
}

void WideCompareNoCase(benchmark::State& state) {
  const wString a(kWidePath);
  wString b(kWidePath);
  b.StrUpr();
  for (auto _ : state) benchmark::DoNotOptimize(a.CompareNoCase(b));
}

void WideFind(benchmark::State& state) {
  const wString text(kWidePath);
  for (auto _ : state) benchmark::DoNotOptimize(text.StrStr(text.GetText(), W("menus")));
}

void WideFormat(benchmark::State& state) {
  wString text;
  for (auto _ : state) {
    text.Format(W("%s: %ix%i %iHz"), kWidePath, 1600, 1200, 60);
    benchmark::DoNotOptimize(text.GetText());
  }
}

void WideFormatNarrow(benchmark::State& state) {
  wString text;
  for (auto _ : state) {
    text.FormatNarrow("%s: %ix%i %iHz", kPath, 1600, 1200, 60);
    benchmark::DoNotOptimize(text.GetText());
  }
}
}  // namespace

BENCHMARK(Assign)->Name("string/assign");
BENCHMARK(Copy)->Name("string/copy");
BENCHMARK(CompareNoCase)->Name("string/compare_no_case");
BENCHMARK(Find)->Name("string/find");
BENCHMARK(Format)->Name("string/format");
BENCHMARK(WideAssign)->Name("wstring/assign");
BENCHMARK(WideAssignNarrow)->Name("wstring/assign_8bit");
BENCHMARK(WideCompareNoCase)->Name("wstring/compare_no_case");
BENCHMARK(WideFind)->Name("wstring/find");
BENCHMARK(WideFormat)->Name("wstring/format");
BENCHMARK(WideFormatNarrow)->Name("wstring/format_8bit");
