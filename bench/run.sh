#!/usr/bin/env bash
# Builds the native-release preset and runs every Google Benchmark binary,
# then writes the tables of docs/PERFORMANCE.md and the scaling plot, both
# into the build tree (e2e/refresh_docs.sh copies the plot to docs/).
#
#   bench/run.sh [repetitions]      (default 5; the fastest one is reported)
#
# JSON results go to build/bench-results/, the tables to
# build/bench-results/tables.md, the plot to build/bench-results/config-scaling.png.
# HALVO_BENCH_BUILD names another build tree of the same configuration;
# HALVO_JOBS the number of build jobs (scripts/jobs.sh).
# The file benchmarks write to TMPDIR (default /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
repetitions=${1:-5}
build=${HALVO_BENCH_BUILD:-$root/build/native-release}
results=$root/build/bench-results
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
job_count=$(halvo_jobs)

if [ -z "${HALVO_BENCH_BUILD:-}" ]; then
  cmake --preset native-release >/dev/null
  cmake --build --preset native-release -j "$job_count"
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALVO_BENCH=ON -DHALVO_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$job_count" --target textfiles_bench base_bench runlength_bench compression_bench
fi

mkdir -p "$results"
for bench in textfiles_bench base_bench runlength_bench compression_bench; do
  echo "=== $bench"
  reps=$repetitions
  # The LZMA coders take seconds per run; three runs give a stable median.
  [ "$bench" = compression_bench ] && [ "$reps" -gt 3 ] && reps=3
  # Repetitions of all benchmarks interleave in random order, so drift in the
  # machine's load falls on a benchmark and its reference alike.
  filter=.
  [ "$bench" = compression_bench ] && filter='^(compress|decompress)/(ours|xz)/'
  [ "$bench" = runlength_bench ] && filter='^(memcpy|runlength/(compress|decompress))/'
  "$build/bench/$bench" --benchmark_repetitions="$reps" --benchmark_display_aggregates_only=true \
    --benchmark_enable_random_interleaving=true --benchmark_filter="$filter" \
    --benchmark_out="$results/$bench.json" --benchmark_out_format=json
done
# Run-length decompression and a copy into a fresh buffer in 100 rounds, taking turns.
echo "=== runlength_bench runlength/paired_decompress"
"$build/bench/runlength_bench" --benchmark_filter='^runlength/paired_decompress/' \
  --benchmark_out="$results/runlength_paired.json" --benchmark_out_format=json
# The coders side by side in rounds (30, 60 for id 4), ours and liblzma's taking turns.
echo "=== compression_bench compress/paired"
"$build/bench/compression_bench" --benchmark_filter='^compress/paired/' \
  --benchmark_out="$results/compression_paired.json" --benchmark_out_format=json

python3 bench/summarize.py "$results" > "$results/tables.md"
if command -v gnuplot >/dev/null; then
  gnuplot -e "data='$results/config-scaling.dat'; out='$results/config-scaling.png'" bench/config-scaling.gp
  echo "plot: $results/config-scaling.png"
fi
echo "tables: $results/tables.md"
