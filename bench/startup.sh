#!/usr/bin/env bash
# Start-up benchmark under Wine: HalvoOptions.exe on a copy of the sample game
# folder against HalvoBaseline.exe, side by side in one run, with
# HalvoBaselineTemplate.exe (the baseline showing the options dialog's own
# template, unfilled) between them to tell the template's cost from ours, and
# HalvoOptions.exe again from pad\ beside the tests' stand-in xinput1_4.dll with
# no pad connected (the plain one gets Wine's own XInput, no pad either).
#
#   bench/startup.sh [rounds]      (default 30)
#
# 1. HalvoStartupTimer.exe takes, per run, the time from CreateProcess to the
#    dialog being shown and the peak working set at that moment, with the
#    programs taking turns; for HalvoOptions.exe also the time of one
#    adapter change (CBN_SELCHANGE of the adapter list, which rebuilds the
#    resolution list), against the same message to the template baseline,
#    which rebuilds its resolution list to as many entries without Direct3D
#    (and to none), and a WM_NULL round trip. bench/startup_summary.py gives
#    medians of the per-round ratios with their 95 % intervals.
# 2. hyperfine times whole runs (start, shown, closed, exited) of both.
# Results go to build/bench-startup/ (startup.tsv, summary.txt, hyperfine.md).
#
# HALVO_BUILD names the windows build tree (default build/windows, the
# windows preset, which is built first when HALVO_BUILD is not given, with
# HALVO_JOBS build jobs: scripts/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-30}

if [ -z "${HALVO_BUILD:-}" ]; then
  HALVO_BUILD=$root/build/windows
  # shellcheck source=scripts/jobs.sh
  . scripts/jobs.sh
  job_count=$(halvo_jobs)
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$job_count" --target HalvoOptions halvo_baseline halvo_baseline_template \
    halvo_startup_timer halvo_stand_in_xinput
fi
options=$HALVO_BUILD/app/HalvoOptions.exe
baseline=$HALVO_BUILD/bench/baseline/HalvoBaseline.exe
template=$HALVO_BUILD/bench/baseline/HalvoBaselineTemplate.exe
timer=$HALVO_BUILD/bench/baseline/HalvoStartupTimer.exe
pad=$HALVO_BUILD/e2e/xinput1_4.dll
for f in "$options" "$baseline" "$template" "$timer" "$pad"; do
  [ -f "$f" ] || { echo "not built: $f" >&2; exit 1; }
done

out=$root/build/bench-startup
game=$out/game
rm -rf "$game"
mkdir -p "$game"
cp -R sample/. "$game/"
rm -f "$game/.gitattributes"
cp "$options" "$baseline" "$template" "$timer" "$game/"
mkdir "$game/pad"
cp "$options" "$pad" "$game/pad/"

export HALVO_WINEPREFIX=${HALVO_WINEPREFIX:-$root/build/bench-wineprefix}
# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh
# A DLL beside the program first, Wine's own if there is none: the stand-in in pad\ only.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}xinput1_4=n,b"
trap halvo_wine_stop EXIT
# Called as a condition so that a wineserver already serving the prefix (its
# `wineserver -p` then fails) is used instead of ending the script unexplained.
halvo_wine_start || { echo "cannot start Wine on $HALVO_WINEPREFIX" >&2; exit 1; }

cd "$game"
programs=("Halvo Options=HalvoOptions.exe" "Baseline=HalvoBaseline.exe" "Options=HalvoBaselineTemplate.exe"
          "Halvo Options#pad=pad\HalvoOptions.exe")
# Warm-up: the first start of each program in a fresh wineserver is slower.
wine HalvoStartupTimer.exe 2 "${programs[@]}" >/dev/null
HALVO_SELCHANGE_ID=1001 wine HalvoStartupTimer.exe "$rounds" "${programs[@]}" | tr -d '\r' > "$out/startup.tsv"

python3 "$root/bench/startup_summary.py" "$out/startup.tsv" > "$out/summary.txt"
cat "$out/summary.txt"

hyperfine --warmup 2 --runs "$rounds" --export-markdown "$out/hyperfine.md" \
  -n HalvoOptions "wine HalvoStartupTimer.exe 1 'Halvo Options=HalvoOptions.exe'" \
  -n baseline "wine HalvoStartupTimer.exe 1 Baseline=HalvoBaseline.exe" \
  -n baseline-template "wine HalvoStartupTimer.exe 1 Options=HalvoBaselineTemplate.exe" \
  -n HalvoOptions-stand-in-pad "wine HalvoStartupTimer.exe 1 'Halvo Options#pad=pad\\HalvoOptions.exe'"
