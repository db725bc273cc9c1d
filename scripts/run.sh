#!/usr/bin/env bash
# Builds HalvoOptions.exe and opens it on a fresh copy of the sample game folder
# (build/windows/game, with the stub Halvo.exe) under the host's Wine. Installs
# only what that needs (scripts/install-deps.sh --run) and builds only the
# program, the stub game and the driver that waits for the dialog.
#
# With DISPLAY set the dialog opens on that display and the script waits until
# it is closed. Without DISPLAY it runs under Xvfb: once the dialog is shown it
# takes a screenshot to build/windows/screenshot.png and closes the dialog.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh --run
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
job_count=$(halvo_jobs)
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$job_count" --target HalvoOptions halvo_stub_game halvo_e2e_driver

build=$root/build/windows
options=$(find "$build/app" -name HalvoOptions.exe -print -quit 2>/dev/null || true)
driver=$build/e2e/HalvoDriver.exe
stub=$build/e2e/Halvo.exe
for f in "$options" "$driver" "$stub"; do
  [ -n "$f" ] && [ -f "$f" ] || { echo "not built: ${f:-HalvoOptions.exe}" >&2; exit 1; }
done

game=$build/game
rm -rf "$game"
mkdir -p "$game"
cp -R sample/. "$game/"
rm -f "$game/.gitattributes"
cp "$stub" "$game/Halvo.exe"

interactive=${DISPLAY:+yes}
if [ -n "$interactive" ]; then
  # On the user's own display the dialog opens as a plain window, in a prefix
  # of its own: the tests' prefix is a large virtual desktop.
  export HALVO_WINEPREFIX=${HALVO_WINEPREFIX:-$build/wineprefix-run}
  export HALVO_WINE_DESKTOP=none
fi
export HALVO_BUILD_DIR=$build
# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh
trap halvo_wine_stop EXIT
halvo_wine_start

cd "$game"
if [ -n "$interactive" ]; then
  echo "HalvoOptions.exe runs in $game; close the dialog to end."
  wine "$options" || echo "HalvoOptions.exe ended with exit code $?"
  exit 0
fi

wine "$options" &
options_pid=$!
if ! wine "$driver" driver-report.txt wait-dialog sleep=500 geometry=dialog-geometry.txt; then
  cat driver-report.txt >&2
  exit 1
fi
crop=$(cat dialog-geometry.txt 2>/dev/null || true)
import -window root ${crop:+-crop "$crop"} +repage "$build/screenshot.png"
wine "$driver" driver-report.txt close wait-closed || cat driver-report.txt >&2
wait "$options_pid" || true
rm -f driver-report.txt dialog-geometry.txt
echo "Screenshot: $build/screenshot.png"
