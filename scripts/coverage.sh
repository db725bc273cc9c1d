#!/usr/bin/env bash
# Line coverage of the library sources (clang's source-based coverage, read
# with llvm-profdata and llvm-cov), from two separate sources:
#
#   scripts/coverage.sh unit    the native unit suite: preset "coverage", ctest
#   scripts/coverage.sh fuzz    the fuzz corpora, each input run once through
#                               the fuzz targets of preset "fuzz-coverage"
#   scripts/coverage.sh [all]   both, then the lines that neither reaches
#   ... --corpus DIR            the corpora: DIR/<target>/ (default
#                               build/fuzz/corpus, where fuzz/run.sh grows them);
#                               the seeds and kept reproducers are always added
#
# Reports go to build/coverage-report/: <source>/summary.txt (llvm-cov's table
# per file), <source>/html/index.html, <source>/lines.lcov, and readers.txt:
# per reader its figures from each source and every line neither reaches, with
# its text. Only the libraries count (platform, base, files, textfiles,
# framework, engine, gfx, app), not tests, fuzz targets, the LZMA SDK or GoogleTest.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

mode=all
corpus=$root/build/fuzz/corpus
while [ $# -gt 0 ]; do
  case $1 in
    unit|fuzz|all) mode=$1 ;;
    --corpus) corpus=$(cd "$2" && pwd) || exit 2; shift ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh || exit 1
report=$root/build/coverage-report
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
jobs=$(halvo_jobs) || exit 1
ignore="^/usr/|^$root/(tests|fuzz|e2e|bench|build)/"

# ELF executables of a build tree, GoogleTest's and CMake's probes left out.
executables() {
  find "$1" -type f -perm -u+x -not -path '*/CMakeFiles/*' -not -path '*/googletest/*' |
    while read -r f; do [ "$(head -c 4 "$f")" = $'\x7fELF' ] && echo "$f"; done | sort
}

# write_report NAME BUILD_TREE: merges NAME's raw profiles and writes its reports.
write_report() {
  local name=$1 tree=$2 out=$report/$1 objects=() first
  mapfile -t objects < <(executables "$tree")
  first=${objects[0]}
  objects=("${objects[@]:1}")
  objects=("${objects[@]/#/-object=}")
  llvm-profdata merge -sparse "$out"/profiles/*.profraw -o "$out/merged.profdata" || return 1
  # llvm-cov warns of "mismatched data" for GoogleTest's inline functions (a
  # header copy and the library's); no library source of ours is among them.
  local args=(-instr-profile="$out/merged.profdata" -ignore-filename-regex="$ignore" "$first" "${objects[@]}")
  llvm-cov report -use-color=false "${args[@]}" >"$out/summary.txt" || return 1
  # The same warnings again, once is enough.
  llvm-cov export -format=lcov "${args[@]}" >"$out/lines.lcov" 2>/dev/null || return 1
  rm -rf "$out/html"
  llvm-cov show -format=html -show-line-counts-or-regions -output-dir="$out/html" "${args[@]}" 2>/dev/null || return 1
  # TOTAL: regions, missed, cover, functions, missed, executed, lines, missed, cover, ...
  tail -1 "$out/summary.txt" | awk -v n="$name" '{ print n ": " $8 " lines, " $9 " missed, " $10 " covered" }'
}

fresh_profiles() {
  rm -rf "$report/$1" && mkdir -p "$report/$1/profiles"
}

unit() {
  cmake --preset coverage >/dev/null && cmake --build build/coverage -j"$jobs" || return 1
  fresh_profiles unit
  # %p: one file per process, as some tests start processes of their own.
  LLVM_PROFILE_FILE="$report/unit/profiles/%p.profraw" \
    ctest --test-dir build/coverage -j"$jobs" --output-on-failure
  local rc=$?
  write_report unit build/coverage || return 1
  [ $rc -eq 0 ] || echo "coverage: some unit tests failed; the report holds what ran" >&2
  return $rc
}

fuzz() {
  cmake --preset fuzz-coverage >/dev/null && cmake --build build/fuzz-coverage -j"$jobs" --target fuzz_all || return 1
  fresh_profiles fuzz
  # As in fuzz/run.sh: allocations above 64 MiB fail, reports do not end the replay.
  export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=64
  export UBSAN_OPTIONS=halt_on_error=0
  local t dirs work=$root/build/fuzz-coverage/replay failed=0
  for t in $(sed -n 's/^halvo_fuzzer(\([a-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt); do
    dirs=("$root/fuzz/seeds/$t")
    [ -d "$corpus/$t" ] && dirs+=("$corpus/$t")
    [ -d "$root/fuzz/regressions/$t" ] && dirs+=("$root/fuzz/regressions/$t")
    rm -rf "${work:?}/$t" && mkdir -p "$work/$t"
    # -runs=0: every input of the folders once, nothing mutated.
    (cd "$work/$t" && LLVM_PROFILE_FILE="$report/fuzz/profiles/$t-%p.profraw" \
      "$root/build/fuzz-coverage/fuzz/$t" -runs=0 -timeout=60 "${dirs[@]}") >"$report/fuzz/$t.log" 2>&1 ||
      { echo "coverage: replay of $t failed, see $report/fuzz/$t.log" >&2; failed=1; }
    echo "$t: $(find "${dirs[@]}" -type f | wc -l) inputs from ${dirs[*]#"$root/"}"
  done
  write_report fuzz build/fuzz-coverage/fuzz || return 1
  return $failed
}

# The readers of outside input and their sources (extended regular expressions).
readers=(
  "config file reader|^textfiles/(ConfigFileReader|ConfigKeys|GlobalReaders)\."
  "text file reader|^(textfiles/(TextFile|LineIndex)|platform/(native/)?OsFileInfo)"
  "language list / text data reader|^(textfiles/TextDataFileReader|app/LanguageList)\."
  "compression|^files/(Compress|LzmaCoder|MemStreams|MersenneTwister|SequentialStreams)\."
  "compressed file|^files/(File|FileCompression|FileHeader)\."
  "key tracks|^engine/(KeyFrames|FloatKeyTrack|StoredKeys)\."
  "3D object|^engine/VRK_3dObject"
)

# Per reader: lines with code, covered by each source and by either, and the
# lines neither covers (lcov's DA records of both exports), with their text.
readers_report() {
  local entry
  for entry in "${readers[@]}"; do
    awk -v name="${entry%%|*}" -v files="${entry#*|}" -v root="$root/" '
      FNR == 1 { src = (FILENAME ~ /\/unit\//) ? "unit" : "fuzz" }
      /^SF:/ { f = substr($0, 4); if (index(f, root) == 1) f = substr(f, length(root) + 1); keep = f ~ files; next }
      keep && /^DA:/ {
        split(substr($0, 4), d, ",")
        k = f SUBSEP d[1]
        lines[k] = 1
        if (d[2] > 0) hit[src, k] = 1
      }
      function pct(n, of) { return of ? sprintf("%.1f%% (%d/%d)", 100 * n / of, n, of) : "-" }
      END {
        for (k in lines) {
          total++
          u = ((("unit", k) in hit)); z = ((("fuzz", k) in hit))
          nu += u; nz += z
          if (u || z) either++; else missed[k] = 1
        }
        printf "== %s: unit suite %s, fuzz corpora %s, either %s\n", name, pct(nu, total), pct(nz, total), pct(either, total)
        n = 0
        for (k in missed) { split(k, p, SUBSEP); out[++n] = sprintf("%s\t%08d", p[1], p[2]) }
        # Sorted by file, then line.
        for (i = 2; i <= n; i++) { v = out[i]; for (j = i - 1; j >= 1 && out[j] > v; j--) out[j + 1] = out[j]; out[j + 1] = v }
        for (i = 1; i <= n; i++) {
          split(out[i], p, "\t"); line = p[2] + 0
          text = ""; c = 0
          while ((getline l < (root p[1])) > 0) if (++c == line) { text = l; break }
          close(root p[1])
          sub(/^[ \t]+/, "", text)
          printf "%s:%d: %s\n", p[1], line, text
        }
        print ""
      }' "$report/unit/lines.lcov" "$report/fuzz/lines.lcov"
  done >"$report/readers.txt"
  grep '^==' "$report/readers.txt"
  echo "coverage: per reader, with the lines neither reaches: $report/readers.txt"
}

rc=0
[ $mode = fuzz ] || unit || rc=1
[ $mode = unit ] || fuzz || rc=1
# Also after one source alone, so either can be rerun without the other.
if [ -f "$report/unit/lines.lcov" ] && [ -f "$report/fuzz/lines.lcov" ]; then readers_report; fi
echo "coverage: reports in $report/ (html/index.html of each source)"
exit $rc
