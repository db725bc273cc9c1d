// ConfigFileReader on cfg\game.cfg: a realistic 4 KiB file and generated ones
// from 64 KiB to 8 MiB, each size against its floors, a plain read and a
// copy of the same file onto itself with the calls of a save.
//
// config/dialog is what one run of the options dialog costs: Load, the
// dialog's reads, its writes and Save. The generated files put their bulk
// (entries with blocks) before the dialog's keys, so every lookup scans the
// whole file: the cost of the largest files is the worst case.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "DialogConfigKeys.h"
#include "textfiles/ConfigFileReader.h"

#ifndef HALVO_BENCH_DATA
#error "HALVO_BENCH_DATA names the folder of bench/data"
#endif

namespace {
struct ConfigCase {
  std::string label;  // benchmark name part
  std::string path;   // in the scratch directory, with backslashes
  long size;
};

std::vector<ConfigCase> g_Cases;

// One profile entry of the generated bulk, about 200 bytes.
std::string BulkEntry(int n) {
  char text[256];
  snprintf(text, sizeof text,
           "; profile %06d\r\n#Profile%06d\r\nName = \"Profile %06d\"\r\nScore = %d\r\nLevel = %d\r\n"
           "Options {\r\n\tSpeed = 1.5\r\n\tHint = \"none\"\r\n}\r\n",
           n, n, n, n * 37 % 100000, n % 50);
  return text;
}

// Bulk entries and a comment line of padding, then the realistic file:
// exactly size bytes.
std::string GeneratedConfig(const std::string& realistic, long size) {
  std::string text;
  text.reserve(size);
  for (int n = 0;; ++n) {
    std::string entry = BulkEntry(n);
    if (static_cast<long>(text.size() + entry.size() + realistic.size()) + 3 > size) break;
    text += entry;
  }
  long pad = size - static_cast<long>(text.size() + realistic.size());
  if (pad >= 3)
    text += ";" + std::string(pad - 3, '-') + "\r\n";
  else
    text += std::string("\r\n").substr(2 - pad);
  return text + realistic;
}

void PrepareFiles() {
  EnterScratchDirectory();
  const std::string realistic = ReadWholeFileText(HALVO_BENCH_DATA "/game.cfg");
  WriteWholeFile("cfg\\game.cfg", realistic);
  g_Cases.push_back({"game.cfg_" + SizeLabel(static_cast<long>(realistic.size())), "cfg\\game.cfg",
                     static_cast<long>(realistic.size())});
  for (long size = 64L << 10; size <= 8L << 20; size *= 2) {
    std::string path = "cfg\\generated_" + SizeLabel(size) + ".cfg";
    WriteWholeFile(path.c_str(), GeneratedConfig(realistic, size));
    g_Cases.push_back({SizeLabel(size), path, size});
  }
}

void CountBytes(benchmark::State& state, const ConfigCase& file) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * file.size);
  state.counters["file_bytes"] = static_cast<double>(file.size);
}

// Loads once, failing the benchmark when the file is refused or lacks keys.
bool LoadChecked(benchmark::State& state, ConfigFileReader& reader, const ConfigCase& file) {
  if (reader.Load(file.path.c_str()) != kOk) {
    state.SkipWithError(reader.m_ErrorText);
    return false;
  }
  if (ReadDialogKeys(reader) != DialogKeyCount()) {
    state.SkipWithError("the dialog's keys are missing");
    return false;
  }
  return true;
}

void FloorRead(benchmark::State& state, const ConfigCase* file) {
  for (auto _ : state)
    if (PlainRead(file->path.c_str()) != file->size) state.SkipWithError("read failed");
  CountBytes(state, *file);
}

void FloorCopy(benchmark::State& state, const ConfigCase* file) {
  for (auto _ : state)
    if (!CopyReplace(file->path.c_str())) state.SkipWithError("copy failed");
  CountBytes(state, *file);
}

void Load(benchmark::State& state, const ConfigCase* file) {
  ConfigFileReader reader;
  for (auto _ : state)
    if (reader.Load(file->path.c_str()) != kOk) state.SkipWithError(reader.m_ErrorText);
  CountBytes(state, *file);
}

void Reads(benchmark::State& state, const ConfigCase* file) {
  ConfigFileReader reader;
  if (!LoadChecked(state, reader, *file)) return;
  for (auto _ : state) benchmark::DoNotOptimize(ReadDialogKeys(reader));
  CountBytes(state, *file);
}

void Writes(benchmark::State& state, const ConfigCase* file) {
  ConfigFileReader reader;
  if (!LoadChecked(state, reader, *file)) return;
  int variant = 0;
  for (auto _ : state) WriteDialogKeys(reader, ++variant);
  CountBytes(state, *file);
}

void Save(benchmark::State& state, const ConfigCase* file) {
  ConfigFileReader reader;
  if (!LoadChecked(state, reader, *file)) return;
  for (auto _ : state)
    if (reader.Save(file->path.c_str()) != kOk) state.SkipWithError(reader.m_ErrorText);
  CountBytes(state, *file);
}

// One run of the dialog: each iteration saves what the next one loads.
void Dialog(benchmark::State& state, const ConfigCase* file) {
  ConfigFileReader reader;
  int variant = 0;
  for (auto _ : state) {
    if (reader.Load(file->path.c_str()) != kOk) state.SkipWithError(reader.m_ErrorText);
    benchmark::DoNotOptimize(ReadDialogKeys(reader));
    WriteDialogKeys(reader, ++variant);
    if (reader.Save(reader.m_FileName.GetText()) != kOk) state.SkipWithError(reader.m_ErrorText);
  }
  CountBytes(state, *file);
}

void Register(const char* name, void (*function)(benchmark::State&, const ConfigCase*)) {
  for (const ConfigCase& file : g_Cases)
    benchmark::RegisterBenchmark((std::string(name) + "/" + file.label).c_str(), function, &file)
        ->Unit(benchmark::kMicrosecond);
}
}  // namespace

int main(int argc, char** argv) {
  PrepareFiles();
  Register("floor/read", FloorRead);
  Register("floor/copy", FloorCopy);
  Register("config/load", Load);
  Register("config/reads", Reads);
  Register("config/writes", Writes);
  Register("config/save", Save);
  Register("config/dialog", Dialog);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
