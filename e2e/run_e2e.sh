#!/usr/bin/env bash
# run_e2e.sh - end-to-end tests of HalvoOptions.exe under Wine.
#
# Each case copies the sample game folder (with the stub Halvo.exe) into a
# folder of its own, changes it as the case needs, starts HalvoOptions.exe there
# and runs HalvoDriver.exe against the dialog. The driver's reports and the
# script's own checks (exit code, cfg\game.cfg, the game's launch) are written
# to the case's result.txt, which must equal e2e/expected/<case>.txt byte for
# byte; a saved cfg\game.cfg must equal e2e/expected/<case>.game.cfg.
#
# Usage: run_e2e.sh --options HalvoOptions.exe --driver HalvoDriver.exe --stub Halvo.exe
#                   --work DIR [--screenshots DIR] [--display :N] [case...]
# Without --display it starts Xvfb on a display of its own (from :97 up). The
# Wine prefix lives in DIR/wineprefix (or $HALVO_E2E_PREFIX) and is set up once
# with a 1600x1200 virtual desktop, so Direct3D reports a full mode list.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
options= driver= stub= work= screenshots= display=
selected=()
while [ $# -gt 0 ]; do
  case $1 in
    --options) options=$2; shift 2 ;;
    --driver) driver=$2; shift 2 ;;
    --stub) stub=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --screenshots) screenshots=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 1 ;;
    *) selected+=("$1"); shift ;;
  esac
done
for f in "$options" "$driver" "$stub"; do
  [ -n "$f" ] && [ -f "$f" ] || { echo "missing program: '$f' (see the usage in $0)" >&2; exit 1; }
done
# The cases run in folders of their own, so every path is made absolute.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
options=$(absolute "$options") driver=$(absolute "$driver") stub=$(absolute "$stub")
[ -z "$screenshots" ] || { mkdir -p "$screenshots" && screenshots=$(cd "$screenshots" && pwd); }
[ -n "$work" ] || { echo "missing --work DIR" >&2; exit 1; }
mkdir -p "$work"
work=$(cd "$work" && pwd)

export WINEPREFIX=${HALVO_E2E_PREFIX:-$work/wineprefix}
export WINEDEBUG=-all
base_overrides="mscoree,mshtml="
export WINEDLLOVERRIDES=$base_overrides
unset LC_ALL LANG LANGUAGE

xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi
}
trap cleanup EXIT

start_display() {
  if [ -n "$display" ]; then
    export DISPLAY=$display
    return 0
  fi
  local n=97
  while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$n
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && return 0; sleep 0.1; done
  echo "Xvfb did not start on :$n" >&2
  return 1
}

setup_prefix() {
  [ -f "$WINEPREFIX/.halvo-e2e-ready" ] && return 0
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1600x1200 /f >/dev/null 2>&1 ||
    { echo "cannot set up the Wine prefix $WINEPREFIX" >&2; return 1; }
  wineserver -w
  touch "$WINEPREFIX/.halvo-e2e-ready"
}

# --- steps used by the cases -------------------------------------------------

case_name= dir= result= options_pid= report_count=0

# A fresh game folder: the sample, the stub game, nothing else.
prepare() {
  dir=$work/cases/$case_name
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -R "$root/sample/." "$dir/"
  rm -f "$dir/.gitattributes"
  cp "$stub" "$dir/Halvo.exe"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg" 2>/dev/null
  result=$dir/result.txt
  : >"$result"
  report_count=0
}

# Starts HalvoOptions.exe in the game folder; arguments are extra environment settings.
start_options() {
  (cd "$dir" && exec env "$@" wine "$options") >/dev/null 2>&1 &
  options_pid=$!
}

# Runs the driver with the given steps and adds its report to the result.
drive() {
  report_count=$((report_count + 1))
  local report=driver-$report_count.txt
  (cd "$dir" && timeout 120 wine "$driver" "$report" "$@") >/dev/null 2>&1
  local rc=$?
  cat "$dir/$report" >>"$result" 2>/dev/null
  [ $rc -eq 0 ] || echo "driver exit code $rc" >>"$result"
}

# A screenshot of the dialog (the desktop cropped to the dialog's rectangle).
shot() {
  [ -n "$screenshots" ] || return 0
  mkdir -p "$screenshots"
  (cd "$dir" && timeout 60 wine "$driver" geometry.txt wait-dialog geometry=geometry.txt) >/dev/null 2>&1
  local crop
  crop=$(cat "$dir/geometry.txt" 2>/dev/null)
  # Without date chunks, so an unchanged dialog gives the same file.
  import -window root ${crop:+-crop "$crop"} +repage -define png:exclude-chunks=date,time \
    "$dir/screenshot.png" 2>/dev/null &&
    cp "$dir/screenshot.png" "$screenshots/$1"
}

# Waits for HalvoOptions.exe to end and notes its exit code.
finish() {
  local waited=0
  while kill -0 "$options_pid" 2>/dev/null && [ $waited -lt 300 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$options_pid" 2>/dev/null; then
    echo "HalvoOptions.exe still running after 30 s" >>"$result"
    kill "$options_pid" 2>/dev/null
    wineserver -k 2>/dev/null
    wineserver -p
    return
  fi
  wait "$options_pid"
  echo "exit code $?" >>"$result"
}

cfg_unchanged() {
  if cmp -s "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"; then
    echo "cfg\\game.cfg unchanged" >>"$result"
  else
    echo "cfg\\game.cfg CHANGED" >>"$result"
  fi
}

# Compares the saved file with e2e/expected/<case>.game.cfg (or the named one).
cfg_saved() {
  local expected=$here/expected/${1:-$case_name}.game.cfg
  if cmp -s "$dir/cfg/game.cfg" "$expected"; then
    echo "cfg\\game.cfg as expected" >>"$result"
  else
    echo "cfg\\game.cfg DIFFERS from ${expected#$root/}" >>"$result"
  fi
}

no_cfg() {
  if [ -e "$dir/cfg/game.cfg" ]; then echo "cfg\\game.cfg EXISTS" >>"$result"
  else echo "no cfg\\game.cfg" >>"$result"; fi
}

# The stub game writes launch.txt when it runs. Called right after finish, so
# the first line tells whether HalvoOptions.exe waited for the game.
launch() {
  if [ -e "$dir/launch.txt" ]; then echo "game done when HalvoOptions.exe ended: yes" >>"$result"
  else echo "game done when HalvoOptions.exe ended: no" >>"$result"; fi
  for _ in $(seq 100); do [ -e "$dir/launch.txt" ] && break; sleep 0.1; done
  if [ ! -e "$dir/launch.txt" ]; then
    echo "game not started" >>"$result"
    return
  fi
  sleep 0.2
  # Wine shows the folder as Z: followed by its Unix path with backslashes.
  local windows_dir="Z:${dir//\//\\}"
  sed "s|\[${windows_dir//\\/\\\\}\]|[<game folder>]|" "$dir/launch.txt" >>"$result"
}

no_launch() {
  sleep 0.5
  if [ -e "$dir/launch.txt" ]; then echo "game STARTED" >>"$result"
  else echo "game not started" >>"$result"; fi
}

english=(LC_ALL=en_US.UTF-8)
german=(LC_ALL=de_DE.UTF-8)

# --- the cases ----------------------------------------------------------------

case_english() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog read check-lists "check-layout=$here/expected/layout.txt"
  shot screenshot-en.png
  drive click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

case_german() {
  prepare
  start_options "${german[@]}"
  drive wait-dialog read check-lists
  shot screenshot-de.png
  drive key=escape wait-closed
  finish; cfg_unchanged; no_launch
}

case_close_command() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog close wait-closed
  finish; cfg_unchanged; no_launch
}

case_close_box() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog sleep=500 closebox wait-closed
  finish; cfg_unchanged; no_launch
}

case_preset_then_cancel() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog click=1037 sleep=300 read click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

# The sample lacks DisableVideos here, so the save also appends a key.
without_disable_videos() {
  sed -i '/^DisableVideos/d' "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
}

case_save_quit_button() {
  prepare; without_disable_videos
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish; cfg_saved save; no_launch
}

case_save_quit_alt_q() {
  prepare; without_disable_videos
  start_options "${english[@]}"
  drive wait-dialog sleep=500 key=alt+q wait-closed
  finish; cfg_saved save; no_launch
}

case_enter_saves_and_plays() {
  prepare; without_disable_videos
  start_options "${english[@]}" HALVO_STUB_DELAY_MS=3000
  drive wait-dialog sleep=500 key=enter wait-closed
  finish; launch; cfg_saved save
}

# A file with none of the keys: every key but langdir is appended, in the
# order the dialog writes them, with the defaults it read.
case_save_without_keys() {
  prepare
  printf '; no settings yet\r\n' >"$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish; cfg_saved; no_launch
}

case_no_language_list() {
  prepare
  rm "$dir/lang/languages.cfg"
  start_options "${english[@]}"
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch
}

case_no_game_cfg() {
  prepare
  rm "$dir/cfg/game.cfg"
  start_options "${english[@]}"
  drive wait-messagebox answer=1
  finish; no_cfg; no_launch
}

case_invalid_block() {
  prepare
  printf '#Broken\r\n}\r\n' >>"$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  start_options "${english[@]}"
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch
}

case_no_d3dx9_30() {
  prepare
  start_options "${english[@]}" WINEDLLOVERRIDES="$base_overrides;d3dx9_30="
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch
}

case_no_d3d9() {
  prepare
  start_options "${english[@]}" WINEDLLOVERRIDES="$base_overrides;d3d9="
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch
}

# cfg\game.cfg marked read-only, and held open with writers denied because
# Wine lets root write to it regardless. The failed save keeps the dialog open.
case_read_only_save() {
  prepare
  (cd "$dir" && wine attrib +r 'cfg\game.cfg') >/dev/null 2>&1
  start_options "${english[@]}"
  drive wait-dialog 'hold=cfg\game.cfg' click=1003 wait-messagebox answer=1 sleep=300 read click=2 \
    wait-closed
  finish; cfg_unchanged; no_launch
  chmod -R u+w "$dir"
}

# cfg\game.cfg only marked read-only, held by nobody: the attribute alone must
# make the save fail and keep the file.
case_read_only_attribute_save() {
  prepare
  (cd "$dir" && wine attrib +r 'cfg\game.cfg') >/dev/null 2>&1
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-messagebox answer=1 sleep=300 read click=2 wait-closed
  finish; cfg_unchanged; no_launch
  chmod -R u+w "$dir"
}

# Enter on the read-only file: the failed save is reported and the game is
# not started.
case_read_only_save_and_play() {
  prepare
  (cd "$dir" && wine attrib +r 'cfg\game.cfg') >/dev/null 2>&1
  start_options "${english[@]}"
  drive wait-dialog sleep=500 key=enter wait-messagebox answer=1 sleep=300 read click=2 wait-closed
  finish; cfg_unchanged; no_launch
  chmod -R u+w "$dir"
}

all_cases=(english german close_command close_box preset_then_cancel save_quit_button
           save_quit_alt_q enter_saves_and_plays save_without_keys no_language_list no_game_cfg invalid_block
           no_d3dx9_30 no_d3d9 read_only_save read_only_attribute_save
           read_only_save_and_play)

# --- run ----------------------------------------------------------------------

start_display || exit 1
setup_prefix || exit 1
wineserver -p

[ ${#selected[@]} -gt 0 ] || selected=("${all_cases[@]}")
passed=() failed=()
for case_name in "${selected[@]}"; do
  if ! declare -F "case_$case_name" >/dev/null; then
    echo "unknown case $case_name" >&2
    failed+=("$case_name")
    continue
  fi
  "case_$case_name"
  expected=$here/expected/$case_name.txt
  if cmp -s "$result" "$expected"; then
    passed+=("$case_name")
    echo "PASS $case_name"
  else
    failed+=("$case_name")
    echo "FAIL $case_name"
    diff -u --label "expected/$case_name.txt" --label "result" "$expected" "$result" 2>&1 | head -60
  fi
done

echo "passed: ${#passed[@]}, failed: ${#failed[@]}${failed[*]:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
