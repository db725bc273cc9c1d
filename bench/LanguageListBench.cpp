// TextDataFileReader on lang\languages.cfg with 2 and with 10000 languages:
// the options dialog's loop (OpenLanguageList, two quoted texts per line, on
// to the next line) against a plain read of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchFiles.h"
#include "base/String.h"
#include "textfiles/TextDataFileReader.h"

namespace {
const char kLanguageList[] = "lang\\languages.cfg";

std::string LanguageList(int count) {
  std::string text;
  char line[96];
  for (int n = 0; n < count; ++n) {
    snprintf(line, sizeof line, "\"Language %05d\" \"language%05d\"\r\n", n, n);
    text += line;
  }
  return text;
}

// Writes the list for this benchmark; the file name is fixed, so each
// benchmark writes its own before it runs.
long PrepareList(benchmark::State& state) {
  EnterScratchDirectory();
  std::string text = LanguageList(static_cast<int>(state.range(0)));
  WriteWholeFile(kLanguageList, text);
  return static_cast<long>(text.size());
}

void Report(benchmark::State& state, long size) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  state.counters["file_bytes"] = static_cast<double>(size);
}

void ReadLanguages(benchmark::State& state) {
  const long size = PrepareList(state);
  TextDataFileReader reader;
  for (auto _ : state) {
    if (reader.OpenLanguageList() != kLanguageListLoaded)
      state.SkipWithError("cannot open the language list");
    int count = 0;
    String displayName, langDir;
    while (reader.ReadQuotedString(displayName) == kOk && reader.ReadQuotedString(langDir) == kOk) {
      ++count;
      if (reader.GotoLine(reader.GetCurrentLine() + 1) != kOk) break;
    }
    if (count != state.range(0)) state.SkipWithError("languages lost");
  }
  Report(state, size);
}

void FloorReadLanguages(benchmark::State& state) {
  const long size = PrepareList(state);
  for (auto _ : state)
    if (PlainRead(kLanguageList) != size) state.SkipWithError("read failed");
  Report(state, size);
}
}  // namespace

BENCHMARK(FloorReadLanguages)
    ->Name("floor/read/languages")
    ->Arg(2)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLanguages)->Name("languages/read")->Arg(2)->Arg(10000)->Unit(benchmark::kMicrosecond);
