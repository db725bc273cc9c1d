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
# Without --display it starts Xvfb on a display that Xvfb picks itself. The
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

# A language directory with a brace, langdir missing and an entry last in cfg\game.cfg: the
# appended langdir would land inside that entry and break its block rules, so the save is
# refused with the box, and the next start still opens the dialog.
case_brace_in_language_dir() {
  prepare
  sed -i '/^langdir/d' "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  printf '"Mods" "mods{1}"\r\n' >>"$dir/lang/languages.cfg"
  start_options "${english[@]}"
  drive wait-dialog choose=1006:3 click=1003 wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish; cfg_unchanged
  start_options "${english[@]}"
  drive wait-dialog click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

# The Windows attributes of cfg\game.cfg as attrib shows them.
attributes() {
  echo "attributes: $( (cd "$dir" && wine attrib 'cfg\game.cfg') 2>/dev/null | sed 's/ *[A-Za-z]:\\.*//; s/\r//')" >>"$result"
}

# A hidden cfg\game.cfg stays hidden, and its Unix mode stays as it was (no execute bits from a
# security descriptor Wine made from it).
case_hidden_save() {
  prepare; without_disable_videos
  chmod 644 "$dir/cfg/game.cfg"
  (cd "$dir" && wine attrib +h 'cfg\game.cfg') >/dev/null 2>&1
  attributes
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish; cfg_saved save; attributes
  echo "mode: $(stat -c %a "$dir/cfg/game.cfg")" >>"$result"
  no_launch
}

# cfg\game.cfg a symbolic link to a profile folder, as mod managers make it: the link stays
# and the file it names holds the save.
case_symlink_save() {
  prepare; without_disable_videos
  mkdir "$dir/profile"
  mv "$dir/cfg/game.cfg" "$dir/profile/game.cfg"
  ln -s ../profile/game.cfg "$dir/cfg/game.cfg"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish; cfg_saved save
  cfg_still_a_link
  holds_save "$dir/profile/game.cfg" "profile\\game.cfg"
  no_launch
}

# cfg\game.cfg with a second name (a hard link): both names hold the save.
case_hardlink_save() {
  prepare; without_disable_videos
  mkdir "$dir/backup"
  ln "$dir/cfg/game.cfg" "$dir/backup/game.cfg"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish; cfg_saved save
  holds_save "$dir/backup/game.cfg" "backup\\game.cfg"
  echo "links: $(stat -c %h "$dir/cfg/game.cfg")" >>"$result"
  no_launch
}

# Saves cut short by crashes left 100 temporary files, two hours old, for every process id up to
# 1200 (a fresh wineserver gives the program the same id every run): the save succeeds and
# clears them away.
case_many_leftovers_save() {
  prepare; without_disable_videos
  python3 - "$dir/cfg" <<'PY'
import os, sys, time
folder, old = sys.argv[1], time.time() - 2 * 3600
for pid in range(1, 1201):
    for n in range(1, 101):
        path = "%s/game.cfg.%d-%d.tmp" % (folder, pid, n)
        open(path, "w").close()
        os.utime(path, (old, old))
PY
  echo "leftovers before: $(find "$dir/cfg" -name '*.tmp' | wc -l)" >>"$result"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed=120000
  finish; cfg_saved save
  echo "leftovers after: $(find "$dir/cfg" -name '*.tmp' | wc -l)" >>"$result"
  no_launch
}

all_cases=(english german close_command close_box preset_then_cancel save_quit_button
           save_quit_alt_q enter_saves_and_plays save_without_keys no_language_list no_game_cfg invalid_block
           no_d3dx9_30 no_d3d9 read_only_save read_only_attribute_save
           read_only_save_and_play keys_without_values broken_language_dir game_cannot_start
           brace_in_language_dir hidden_save symlink_save hardlink_save many_leftovers_save)

# --- one launcher per game folder, files as editors leave them, the start failure's reason ---

windows_path() { echo "Z:${1//\//\\}"; }

# Every file of the game folder with its checksum, the driver's reports and the result left out.
folder_snapshot() {
  (cd "$dir" && find . -type f ! -name 'driver-*.txt' ! -name result.txt -print0 | sort -z | xargs -0 md5sum)
}

# Whether the game folder is as the snapshot in $1 has it.
folder_kept() {
  if [ "$(folder_snapshot)" = "$1" ]; then echo "nothing written by the second start" >>"$result"
  else echo "the second start WROTE to the game folder" >>"$result"; fi
}

# The log lines holding the text, without the time suffix, or a line saying there are none.
log_lines() {
  local lines
  lines=$(grep -a -- "$1" "$dir/logfile.txt" 2>/dev/null | sed 's/(Time:.*//')
  if [ -n "$lines" ]; then printf '%s\n' "$lines" | sed 's/^/log: /' >>"$result"
  else echo "log: nothing with \"$1\"" >>"$result"; fi
}

# A second start for the same game folder while the dialog is minimised and another window is
# in front: it ends by itself with code 0, writes nothing (the log included) and brings the
# dialog back to the front; the first stays open.
case_second_launcher() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog
  local before
  before=$(folder_snapshot)
  drive wait-dialog own-window minimize front=1000 "start=$(windows_path "$options")" front
  folder_kept "$before"
  drive wait-dialog click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

# The same while the first start shows a message box (no cfg\game.cfg): the box comes to the front.
case_second_launcher_message_box() {
  prepare
  rm "$dir/cfg/game.cfg"
  start_options "${english[@]}"
  drive wait-messagebox
  local before
  before=$(folder_snapshot)
  drive own-window front=1000 "start=$(windows_path "$options")" front wait-messagebox answer=1
  folder_kept "$before"
  finish; no_cfg; no_launch
}

# Another game folder has a launcher of its own: both dialogs are shown at once.
case_second_launcher_other_folder() {
  prepare
  local other=$work/cases/$case_name-other
  rm -rf "$other"
  mkdir -p "$other"
  cp -R "$root/sample/." "$other/"
  cp "$stub" "$other/Halvo.exe"
  start_options "${english[@]}"
  drive wait-dialog
  (cd "$other" && exec env "${english[@]}" wine "$options") >/dev/null 2>&1 &
  local other_pid=$!
  drive count-dialogs=2
  drive wait-dialog click=2 wait-closed
  drive wait-dialog click=2 wait-closed
  finish
  wait "$other_pid"
  echo "the other folder's launcher: exit code $?" >>"$result"
  cfg_unchanged
}

# cfg\game.cfg as an editor saves "UTF-8 with BOM", windowed = 1 on its first line: Windowed
# shows ticked, and the save keeps the mark and writes one windowed line.
case_utf8_mark_game_cfg() {
  prepare
  { printf '\xEF\xBB\xBFwindowed = 1\r\n'; sed '/^windowed = /d' "$dir/cfg/game.cfg"; } >"$dir/cfg/marked"
  mv "$dir/cfg/marked" "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  start_options "${english[@]}"
  drive wait-dialog read click=1003 wait-closed
  finish; cfg_saved; no_launch
}

# lang\languages.cfg as an editor saves "UTF-8 with BOM", with a Japanese line: every language
# is listed with its name as written.
case_utf8_mark_languages() {
  prepare
  { printf '\xEF\xBB\xBF'; iconv -f ISO-8859-1 -t UTF-8 "$dir/lang/languages.cfg"
    printf '"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E" "japanese"\r\n'; } >"$dir/lang/marked"
  mv "$dir/lang/marked" "$dir/lang/languages.cfg"
  start_options "${english[@]}"
  drive wait-dialog read click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

# cfg\game.cfg as UTF-16 text (Notepad's "Unicode"): the start reports it with the box and ends
# with code 1, the log names the encoding, and the file keeps its bytes.
case_utf16_game_cfg() {
  prepare
  { printf '\xFF\xFE'; iconv -f ISO-8859-1 -t UTF-16LE "$dir/cfg/game.cfg"; } >"$dir/cfg/utf16"
  mv "$dir/cfg/utf16" "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  start_options "${english[@]}"
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch
  log_lines "UTF-16"
}

# The game cannot be started: once the box is closed, the log tells why.
case_game_cannot_start_reason() {
  prepare
  rm "$dir/Halvo.exe"
  start_options "${english[@]}"
  drive wait-dialog sleep=500 key=enter wait-messagebox
  log_lines "Cannot start"
  drive wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish; log_lines "Cannot start"
}

# A second start for the same game folder through another drive letter: with a letter for the
# folder in Wine's dosdevices, Wine hands the first start G:\ as its working directory (as it
# does the driver, started the same way); the second starts from the folder's Z: path. It ends
# by itself with code 0 and writes nothing.
case_second_launcher_drive_letter() {
  prepare
  local before letter=$WINEPREFIX/dosdevices/g:
  rm -f "$letter"
  ln -s "$dir" "$letter"
  start_options "${english[@]}"
  drive wait-dialog
  before=$(folder_snapshot)
  drive cwd "cd=$(windows_path "$dir")" "start=$(windows_path "$options")"
  folder_kept "$before"
  drive wait-dialog click=2 wait-closed
  finish; cfg_unchanged; no_launch
  rm -f "$letter"
}

# The same through the folder's 8.3 short name.
case_second_launcher_short_name() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog
  local before
  before=$(folder_snapshot)
  drive cd-short "start=$(windows_path "$options")"
  folder_kept "$before"
  drive wait-dialog click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

# The display-mode keys of cfg\game.cfg.
mode_keys() {
  grep -a -E '^(resX|resY|bpp|refresh) *=' "$dir/cfg/game.cfg" | tr -d '\r' | sed 's/^/saved: /' >>"$result"
}

# The 16-bit 1280x720 entry (13 in the virtual desktop's list) is saved, shown again by the next
# start and kept by a save that touches nothing.
case_mode_1280x720_16bit() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog choose=1000:13 click=1003 wait-closed
  finish; mode_keys
  start_options "${english[@]}"
  drive wait-dialog selected=1000 click=1003 wait-closed
  finish; mode_keys; no_launch
}

# The refused save's box under a German interface: its second line says why, in German.
case_read_only_attribute_save_german() {
  prepare
  (cd "$dir" && wine attrib +r 'cfg\game.cfg') >/dev/null 2>&1
  start_options "${german[@]}"
  drive wait-dialog click=1003 wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish; cfg_unchanged; no_launch
  chmod -R u+w "$dir"
}

all_cases+=(second_launcher second_launcher_message_box second_launcher_other_folder utf8_mark_game_cfg
            utf8_mark_languages utf16_game_cfg game_cannot_start_reason second_launcher_drive_letter
            second_launcher_short_name mode_1280x720_16bit read_only_attribute_save_german)

# --- the player's file on the rare paths: a full disk in place, damage, links, holders ---

# A small tmpfs over the case's cfg folder (root only), unmounted again by the case.
mount_small_disk() {
  local keep=$dir/cfg.kept
  mv "$dir/cfg" "$keep" && mkdir "$dir/cfg" || return 1
  if ! mount -t tmpfs -o size=256k tmpfs "$dir/cfg" 2>/dev/null; then
    echo "cannot mount a tmpfs over cfg (run as root)" >>"$result"
    rmdir "$dir/cfg"; mv "$keep" "$dir/cfg"
    return 1
  fi
  cp -p "$keep/." "$dir/cfg/" -R && rm -rf "$keep"
  restart_wineserver
}

# The Wine 10 root runs the wineserver, which opens the files, in a mount namespace made when it
# starts: a new one sees a disk mounted since.
restart_wineserver() {
  wineserver -k 2>/dev/null
  wineserver -p
}

unmount_small_disk() {
  restart_wineserver
  umount "$dir/cfg"
}

# Fills the file system of the folder to its last byte.
fill_disk() { cat /dev/zero >"$1/filler" 2>/dev/null; sync; }

same_bytes() {
  if cmp -s "$1" "$2"; then echo "$3 byte for byte as before" >>"$result"
  else echo "$3 CHANGED" >>"$result"; fi
}

# cfg\game.cfg with a second name on a disk that is full: the save would write into the file
# itself; the new text is longer (an appended key) and differs near the start (langdir). The
# save fails with the box and both names keep every byte; nothing is left beside them.
case_full_disk_hardlink_save() {
  prepare; without_disable_videos
  mount_small_disk || { finish_without_program; return; }
  ln "$dir/cfg/game.cfg" "$dir/cfg/backup.cfg"
  fill_disk "$dir/cfg"
  start_options "${english[@]}"
  drive wait-dialog choose=1006:0 click=1003 wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish; cfg_unchanged
  same_bytes "$dir/cfg/backup.cfg" "$work/cases/$case_name.original.cfg" "cfg\\backup.cfg"
  echo "files beside: $(cd "$dir/cfg" && ls | grep -v -x -e game.cfg -e backup.cfg -e filler | wc -l)" >>"$result"
  no_launch
  unmount_small_disk
}
finish_without_program() { echo "case not run" >>"$result"; }

# cfg\game.cfg in the compressed form (LZMA, algorithm 2) cut in the middle of its stream: the
# load fails as for a file that cannot be read, the log names the damage, nothing is written.
case_damaged_compressed_game_cfg() {
  prepare
  python3 - "$dir/cfg/game.cfg" <<'PY'
import lzma, struct, sys
path = sys.argv[1]
text = open(path, "rb").read()
alone = lzma.compress(text, format=lzma.FORMAT_ALONE,
                      filters=[{"id": lzma.FILTER_LZMA1, "dict_size": 1 << 16, "lc": 3, "lp": 0, "pb": 2}])
# The file header, the buffer's algorithm byte and length, then the 5 coder property bytes, the
# 4-byte length and the stream.
payload = alone[:5] + struct.pack("<I", len(text)) + alone[13:]
whole = bytes([0xA7, 0x51, 0x5A, 0xA7, 1, 2]) + bytes([2]) + struct.pack("<I", len(text)) + payload
open(path, "wb").write(whole[: len(whole) // 2])
PY
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  start_options "${english[@]}"
  drive wait-messagebox answer=1
  finish; cfg_unchanged
  if grep -q "its compressed data is damaged" "$dir/logfile.txt" 2>/dev/null; then echo "the log names the damage" >>"$result"
  else echo "the log does NOT name the damage" >>"$result"; fi
  no_launch
}

# A symbolic link named like a stale leftover of a save, to a file outside the game folder
# (Wine lists it as a plain file with its target's time): the save keeps the link and the file.
case_leftover_link_save() {
  prepare; without_disable_videos
  mkdir "$dir/outside"
  echo "not a leftover" >"$dir/outside/precious.txt"
  touch -d '2 hours ago' "$dir/outside/precious.txt"
  ln -s ../outside/precious.txt "$dir/cfg/game.cfg.6-6.tmp"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish; cfg_saved save
  if [ -L "$dir/cfg/game.cfg.6-6.tmp" ]; then echo "the link stays" >>"$result"
  else echo "the link is GONE" >>"$result"; fi
  if [ "$(cat "$dir/outside/precious.txt" 2>/dev/null)" = "not a leftover" ]; then echo "the file it names stays" >>"$result"
  else echo "the file it names is GONE" >>"$result"; fi
  no_launch
}

# Another program holds cfg\game.cfg for 0.8 s, sharing reads, writes and deletion (a sync
# client): the save waits for it and succeeds.
case_shared_holder_save() {
  prepare; without_disable_videos
  start_options "${english[@]}"
  drive wait-dialog 'hold-for=800:rwd:cfg\game.cfg' click=1003 wait-closed
  finish; cfg_saved save; no_launch
}

# The same for a file with a second name, saved into the file itself, held by a program that
# lets no one else write meanwhile.
case_hardlink_holder_save() {
  prepare; without_disable_videos
  ln "$dir/cfg/game.cfg" "$dir/cfg/backup.cfg"
  start_options "${english[@]}"
  drive wait-dialog 'hold-for=800:r:cfg\game.cfg' click=1003 wait-closed
  finish; cfg_saved save
  holds_save "$dir/cfg/backup.cfg" "cfg\\backup.cfg"
  no_launch
}

# cfg\game.cfg a link into a profile folder whose name the ANSI code page cannot hold: the link
# stays a link and the file in the folder holds the save.
case_cyrillic_link_save() {
  prepare; without_disable_videos
  mkdir "$dir/Профиль"
  mv "$dir/cfg/game.cfg" "$dir/Профиль/game.cfg"
  ln -s ../Профиль/game.cfg "$dir/cfg/game.cfg"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish
  cfg_still_a_link
  holds_save "$dir/Профиль/game.cfg" "the file in the profile folder"
  echo "files beside: $(ls "$dir/Профиль" | grep -v -x game.cfg | wc -l)" >>"$result"
  no_launch
}

all_cases+=(full_disk_hardlink_save damaged_compressed_game_cfg leftover_link_save shared_holder_save
            hardlink_holder_save cyrillic_link_save)

# --- a game controller: the tests' stand-in XInput replays a script of pad states ---

# xinput1_4.dll of the tests, built beside the driver (e2e/pad/StandInXInput.cpp).
pad_dll=$(dirname "$driver")/xinput1_4.dll

# Starts HalvoOptions.exe from a copy in the game folder, beside the stand-in pad, which Wine
# takes instead of its own XInput for this start. The first argument is the pad's script, one
# step a line (none: no pad connected); the rest are extra environment settings.
start_options_with_pad() {
  local script=$1; shift
  cp "$options" "$dir/HalvoOptions.exe"
  cp "$pad_dll" "$dir/xinput1_4.dll"
  if [ "$script" != none ]; then
    printf '%s\n' "$script" >"$dir/pad-script.txt"
    set -- HALVO_PAD_SCRIPT=pad-script.txt "$@"
  fi
  (cd "$dir" && exec env WINEDLLOVERRIDES="$base_overrides;xinput1_4=n,b" "$@" wine HalvoOptions.exe) \
    >/dev/null 2>&1 &
  options_pid=$!
}

no_log() {
  if [ -e "$dir/logfile.txt" ]; then echo "logfile.txt WRITTEN" >>"$result"
  else echo "no logfile.txt" >>"$result"; fi
}

# From the start, with the pad alone: down to the resolution list, a stick resting inside its
# dead zone, the stick held left down to the first entry and past it, right twice to the third
# entry, down to "Windowed", A ticks it, Start saves and plays. The pad starts once the driver
# has seen the focus where the dialog puts it. (Wine shows focus cues from the start, where
# Windows hides them until the keyboard or the pad is used.)
case_pad_save_and_play() {
  prepare; without_disable_videos
  start_options_with_pad "until ready none
150 down
150 none
400 stick=5000,-4000
3000 stick=-30000,0
150 none
150 right
150 none
150 right
150 none
150 down
150 none
150 a
until shot-taken none
150 start" "${english[@]}" HALVO_STUB_DELAY_MS=3000
  drive wait-dialog foreground focus touch=ready wait-focus=1000 focus wait-focus=1004 \
    wait-checked=1004 focus
  shot pad-focus.png
  drive read touch=shot-taken wait-closed
  finish; launch; cfg_saved
}

# B is Cancel: the dialog ends and nothing is written.
case_pad_cancel() {
  prepare
  start_options_with_pad "300 none
150 b" "${english[@]}"
  drive wait-dialog foreground wait-closed
  finish; cfg_unchanged; no_launch; no_log
}

# A answers the "Cannot save file" box that Start leads to on a read-only file; B then cancels.
case_pad_message_box() {
  prepare
  (cd "$dir" && wine attrib +r 'cfg\game.cfg') >/dev/null 2>&1
  start_options_with_pad "300 none
150 start
until box-seen none
150 a
until box-closed none
150 b" "${english[@]}"
  drive wait-dialog foreground wait-messagebox touch=box-seen wait-box-closed touch=box-closed wait-closed
  finish; cfg_unchanged; no_launch
  chmod -R u+w "$dir"
}

# A pad connected only after the dialog has opened is found by the next look for one, and then
# works: B cancels.
case_pad_connects_later() {
  prepare
  start_options_with_pad "2500 disconnected
300 none
150 b" "${english[@]}"
  drive wait-dialog foreground wait-closed
  finish; cfg_unchanged; no_launch
}

# A answers the box that the dialog shows while it opens, without cfg\game.cfg.
case_pad_no_game_cfg() {
  prepare
  rm "$dir/cfg/game.cfg"
  start_options_with_pad "300 none
until box-seen none
150 a" "${english[@]}"
  drive wait-messagebox touch=box-seen wait-box-closed
  finish; no_cfg; no_launch
}

# The stand-in beside the program with no pad connected, and no XInput at all: the dialog is as
# ever, takes the keyboard as ever, and nothing is reported.
case_pad_not_connected() {
  prepare
  start_options_with_pad none "${english[@]}"
  drive wait-dialog read sleep=1500 focus key=escape wait-closed
  finish; cfg_unchanged; no_launch; no_log
}

case_no_xinput() {
  prepare
  start_options "${english[@]}" WINEDLLOVERRIDES="$base_overrides;xinput1_4=;xinput1_3=;xinput9_1_0="
  drive wait-dialog read sleep=1500 focus key=escape wait-closed
  finish; cfg_unchanged; no_launch; no_log
}

all_cases+=(pad_save_and_play pad_cancel pad_message_box pad_no_game_cfg pad_connects_later pad_not_connected
            no_xinput)

# A player's own colours (as high contrast sets them): the labels, which the dialog paints
# itself, show them and nothing of the default ones. The colours hold for the processes the
# wineserver starts next, and go back to Wine's defaults after the case.
case_system_colours() {
  prepare
  local colours='HKCU\Control Panel\Colors'
  wineserver -k 2>/dev/null
  wine reg add "$colours" /v ButtonFace /d "0 0 0" /f >/dev/null 2>&1
  wine reg add "$colours" /v WindowText /d "255 255 0" /f >/dev/null 2>&1
  wineserver -p
  start_options "${english[@]}"
  drive wait-dialog check-drawn=drawn.txt key=escape wait-closed
  finish; cfg_unchanged; no_launch
  wineserver -k 2>/dev/null
  wine reg delete "$colours" /v ButtonFace /f >/dev/null 2>&1
  wine reg delete "$colours" /v WindowText /f >/dev/null 2>&1
  wineserver -p
}

all_cases+=(system_colours)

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
