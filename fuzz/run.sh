#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, ASan, UBSan) and runs
# them in parallel, each on a scratch copy of its committed seeds: as many at
# once as the machine has processors (nproc, or HALVO_JOBS), the next one
# starting when one ends.
#
#   fuzz/run.sh --short            about a minute per target (CI)
#   fuzz/run.sh --seconds N        N seconds per target
#   fuzz/run.sh --long             until a target's coverage has not grown for
#                                  30 minutes (at most 6 hours; --seconds N
#                                  sets that cap, --plateau N the 30 minutes)
#   fuzz/run.sh ... --runs N       stop a target after N executions (default
#                                  10000000; none with --long)
#   fuzz/run.sh ... --plateau N    as --long, with a plateau of N seconds
#   fuzz/run.sh ... TARGET...      only these targets
#
# The corpora grow in build/fuzz/corpus/<target>, seeded from fuzz/seeds/; the
# logs, crash artifacts and working folders of a run go to build/fuzz/short/
# or build/fuzz/long/ (logs/, artifacts/, work/), so a short run never
# disturbs a long one. With a plateau, fuzz/watch-plateau.sh follows each
# target and writes its coverage curve (curves/<target>.tsv) and how it ended
# (curves/<target>.summary). Nothing is written into the repository.
# Exits non-zero when any target reports a crash, leak, timeout, out-of-memory
# or sanitizer finding, or does not build.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=
runs=
plateau=0
long=
kind=short
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --short) seconds=60 ;;
    --seconds) seconds=$2; kind=long; shift ;;
    --long) kind=long; long=1 ;;
    --plateau) plateau=$2; kind=long; long=1; shift ;;
    --runs) runs=$2; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
if [ -n "$long" ]; then
  seconds=${seconds:-21600}
  runs=${runs:--1}
  [ "$plateau" -gt 0 ] || plateau=1800
fi
seconds=${seconds:-60}
runs=${runs:-10000000}
all=(fuzz_config_file fuzz_language_list fuzz_decompress fuzz_compressed_file fuzz_key_tracks fuzz_3d_object)
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
job_count=$(halvo_jobs) || exit 2

build=$root/build/fuzz
cmake --preset fuzz >/dev/null || { echo "fuzz: configure failed" >&2; exit 1; }
cmake --build "$build" -j "$job_count" --target "${targets[@]}" || { echo "fuzz: build failed" >&2; exit 1; }

# Reports end the run (and are then found in the log); leaks are reported at exit.
# Allocations above 64 MiB fail, as large ones may in the product's 32-bit process:
# a damaged length must then be refused, not crash (new throwing bad_alloc).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1:allocator_may_return_null=1:max_allocation_size_mb=64}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

out=$build/$kind
pids=()
watchers=()
declare -A exit_of=()  # a target's exit code by its process id, once it has ended
running=()
# Waits until one of the running targets ends and notes its exit code.
reap_one() {
  local ended rc i
  wait -n -p ended "${running[@]}"
  rc=$?
  exit_of[$ended]=$rc
  for i in "${!running[@]}"; do [ "${running[$i]}" != "$ended" ] || unset 'running[i]'; done
  running=("${running[@]}")
}
for t in "${targets[@]}"; do
  [ ${#running[@]} -lt "$job_count" ] || reap_one
  corpus=$build/corpus/$t
  mkdir -p "$corpus" "$out/logs" "$out/artifacts/$t"
  rm -rf "$out/work/$t" && mkdir -p "$out/work/$t"
  cp -n "$root/fuzz/seeds/$t/"* "$corpus/" 2>/dev/null
  dict=()
  [ -f "$root/fuzz/dictionaries/$t.dict" ] && dict=(-dict="$root/fuzz/dictionaries/$t.dict")
  # Kept reproducers of fixed findings run first; libFuzzer only reads a second corpus folder.
  regressions=()
  [ -d "$root/fuzz/regressions/$t" ] && regressions=("$root/fuzz/regressions/$t")
  # Paths are absolute: the targets change into a scratch folder of their own.
  (cd "$out/work/$t" &&
    exec "$build/fuzz/$t" -max_total_time="$seconds" -runs="$runs" -timeout=25 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$t/" "${dict[@]}" "$corpus" "${regressions[@]}") \
    >"$out/logs/$t.log" 2>&1 &
  pids+=($!)
  running+=($!)
  if [ "$plateau" -gt 0 ]; then
    mkdir -p "$out/curves"
    "$root/fuzz/watch-plateau.sh" "$!" "$out/logs/$t.log" "$plateau" \
      "$out/curves/$t.tsv" "$out/curves/$t.summary" &
    watchers+=($!)
  fi
done

failed=()
printf '%-22s %6s %12s %8s %8s %7s %6s %9s\n' target exit executions exec/s seconds corpus cov grown-at
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  pid=${pids[$i]}
  if [ -n "${exit_of[$pid]+set}" ]; then rc=${exit_of[$pid]}; else wait "$pid"; rc=$?; fi
  log=$out/logs/$t.log
  cov=- grown=- watched=
  if [ "$plateau" -gt 0 ]; then
    wait "${watchers[$i]}"
    summary=$out/curves/$t.summary
    cov=$(sed -n 's/^cov=//p' "$summary")
    grown=$(sed -n 's/^last_growth_seconds=//p' "$summary")s
    watched=$(sed -n 's/^watched_seconds=//p' "$summary")
    # Stopped by the watcher: libFuzzer exits with its interrupt code (72).
    grep -qx reason=plateau "$summary" && [ $rc -eq 72 ] && rc=0
  fi
  if [ $rc -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|invariant broken' "$log"; then
    failed+=("$t")
    [ $rc -ne 0 ] || rc=1
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  took=${took:-${watched:-$seconds}}
  size=$(find "$build/corpus/$t" -type f | wc -l)
  printf '%-22s %6s %12s %8s %8s %7s %6s %9s\n' "$t" "$rc" "${execs:-?}" "${rate:-?}" "$took" "$size" "$cov" "$grown"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}; see $out/logs/ and $out/artifacts/" >&2
  for t in "${failed[@]}"; do grep -m1 -E 'ERROR:|runtime error:|invariant broken' "$out/logs/$t.log" >&2; done
  exit 1
fi
echo "fuzz: ${#targets[@]} passed, 0 failed"
