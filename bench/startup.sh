#!/usr/bin/env bash
# Start-up benchmark under Wine: HalvoOptions.exe on a copy of the sample game
# folder against HalvoBaseline.exe, side by side in one run.
#
#   bench/startup.sh [rounds]      (default 30)
#
# 1. HalvoStartupTimer.exe takes, per run, the time from CreateProcess to the
#    dialog being shown and the peak working set at that moment, with the two
#    programs taking turns; for HalvoOptions.exe also the time of one adapter
#    change (CBN_SELCHANGE of the adapter list, which rebuilds the resolution
#    list) against a WM_NULL round trip to the same dialog.
# 2. hyperfine times whole runs (start, shown, closed, exited) of both.
# Results go to build/bench-startup/ (startup.tsv, summary.txt, hyperfine.md).
#
# HALVO_BUILD names the windows build tree (default build/windows, the
# windows preset, which is built first when HALVO_BUILD is not given).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
rounds=${1:-30}

if [ -z "${HALVO_BUILD:-}" ]; then
  HALVO_BUILD=$root/build/windows
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target HalvoOptions halvo_baseline halvo_startup_timer
fi
options=$HALVO_BUILD/app/HalvoOptions.exe
baseline=$HALVO_BUILD/bench/baseline/HalvoBaseline.exe
timer=$HALVO_BUILD/bench/baseline/HalvoStartupTimer.exe
for f in "$options" "$baseline" "$timer"; do
  [ -f "$f" ] || { echo "not built: $f" >&2; exit 1; }
done

out=$root/build/bench-startup
game=$out/game
rm -rf "$game"
mkdir -p "$game"
cp -R sample/. "$game/"
rm -f "$game/.gitattributes"
cp "$options" "$baseline" "$timer" "$game/"

export HALVO_WINEPREFIX=${HALVO_WINEPREFIX:-$root/build/bench-wineprefix}
# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh
trap halvo_wine_stop EXIT
halvo_wine_start

cd "$game"
programs=("Halvo Options=HalvoOptions.exe" "Baseline=HalvoBaseline.exe")
# Warm-up: the first start of each program in a fresh wineserver is slower.
wine HalvoStartupTimer.exe 2 "${programs[@]}" >/dev/null
HALVO_SELCHANGE_ID=1001 wine HalvoStartupTimer.exe "$rounds" "${programs[@]}" | tr -d '\r' > "$out/startup.tsv"

python3 - "$out/startup.tsv" > "$out/summary.txt" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = line.rstrip("\n").split("\t")
    rows.setdefault(f[0], []).append(f)
def col(name, i):
    return [float(r[i]) for r in rows[name]]
opt, base = "Halvo Options", "Baseline"
print(f"runs: {len(rows[opt])} of each, taking turns")
for label, i, unit, scale in (("start-up to dialog shown", 2, "ms", 1), ("start to exit", 3, "ms", 1),
                              ("peak working set", 4, "MiB", 1 / 1048576)):
    o, b = statistics.median(col(opt, i)) * scale, statistics.median(col(base, i)) * scale
    print(f"{label}: HalvoOptions {o:.2f} {unit}, baseline {b:.2f} {unit}, ratio {o / b:.3f} (medians)")
so, sn = statistics.median(col(opt, 5)), statistics.median(col(opt, 6))
print(f"adapter change (CBN_SELCHANGE): {so:.1f} us, WM_NULL round trip {sn:.1f} us, ratio {so / sn:.2f}")
PY
cat "$out/summary.txt"

hyperfine --warmup 2 --runs "$rounds" --export-markdown "$out/hyperfine.md" \
  -n HalvoOptions "wine HalvoStartupTimer.exe 1 'Halvo Options=HalvoOptions.exe'" \
  -n baseline "wine HalvoStartupTimer.exe 1 Baseline=HalvoBaseline.exe"
