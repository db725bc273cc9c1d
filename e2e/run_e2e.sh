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
#                   --work DIR [--screenshots DIR] [--display :N] [--wine GEN] [case...]
# Without --display it starts Xvfb on a display of its own (from :97 up). The
# cases run under the Wine generation GEN: wine8 (the host's, the default) or
# wine10 (the Debian 13 root's); $HALVO_WINE gives it when --wine does not. The
# Wine prefix lives in DIR/wineprefix, DIR/wineprefix-wine10 under wine10 (or
# $HALVO_E2E_PREFIX), and is set up once with a 1600x1200 virtual desktop, so
# Direct3D reports a full mode list.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=e2e/e2e_helpers.sh
. "$here/e2e_helpers.sh"
read_arguments "$@"

generation=${wines:-${HALVO_WINE:-wine8}}
[ "$generation" = "${generation%% *}" ] || { echo "run_e2e.sh runs under one Wine generation" >&2; exit 1; }
use_wine "$generation" || exit 1
reason=$(wine_ready "$generation") || { echo "cannot run under $generation: $reason" >&2; exit 1; }
echo "Wine $generation: $(wine_version)"
prefix_name=wineprefix
[ "$generation" = wine8 ] || prefix_name=wineprefix-$generation
export WINEPREFIX=${HALVO_E2E_PREFIX:-$work/$prefix_name}
export WINEDEBUG=-all
base_overrides="mscoree,mshtml="
export WINEDLLOVERRIDES=$base_overrides
unset LC_ALL LANG LANGUAGE
trap cleanup EXIT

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

# Keys present without a value (and an unquoted langdir): the player's choices are written
# in place. The language list is English, French, German.
case_keys_without_values() {
  prepare
  sed -i 's/^windowed = 0/windowed=/; s/^vsync = 1/vsync= /; s/^langdir = "German"/langdir=/' \
    "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  start_options "${english[@]}"
  drive wait-dialog click=1004 click=1012 choose=1006:2 sleep=300 read click=1003 wait-closed
  finish; cfg_saved; no_launch
}

# A language whose directory holds a line break (its quote is closed on the next line) cannot
# be written between quotes: the save fails as a whole and the file keeps its bytes.
case_broken_language_dir() {
  prepare
  printf '"Broken" "bro\r\nken"\r\n' >>"$dir/lang/languages.cfg"
  start_options "${english[@]}"
  drive wait-dialog choose=1006:3 click=1003 wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

# The game cannot be started (no Halvo.exe): the settings are saved, the player is told, and
# the dialog stays open until the player quits.
case_game_cannot_start() {
  prepare; without_disable_videos
  rm "$dir/Halvo.exe"
  start_options "${english[@]}"
  drive wait-dialog sleep=500 key=enter wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish; cfg_saved save; no_launch
}

all_cases=(english german close_command close_box preset_then_cancel save_quit_button
           save_quit_alt_q enter_saves_and_plays save_without_keys no_language_list no_game_cfg invalid_block
           no_d3dx9_30 no_d3d9 read_only_save read_only_attribute_save
           read_only_save_and_play keys_without_values broken_language_dir game_cannot_start)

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
