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

# The display mode sample/cfg/game.cfg names, for check-lists.
sample_mode=1280x1024:32:0

case_english() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog read "check-lists=$sample_mode" "check-layout=$here/expected/layout.txt"
  shot screenshot-en.png
  drive click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

case_german() {
  prepare
  start_options "${german[@]}"
  drive wait-dialog read "check-lists=$sample_mode"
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
# 120: the save succeeds and clears them all away. (Wine deletes about a thousand a second here,
# so the case stays well inside its limit on a small, busy machine.)
case_many_leftovers_save() {
  prepare; without_disable_videos
  python3 - "$dir/cfg" <<'PY'
import os, sys, time
folder, old = sys.argv[1], time.time() - 2 * 3600
for pid in range(1, 121):
    for n in range(1, 101):
        path = "%s/game.cfg.%d-%d.tmp" % (folder, pid, n)
        open(path, "w").close()
        os.utime(path, (old, old))
PY
  echo "leftovers before: $(find "$dir/cfg" -name '*.tmp' | wc -l)" >>"$result"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed=60000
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

# The sample's cfg\game.cfg with a mode of another screen and every key as a save writes it.
with_docked_mode() {
  sed -i -e 's/^resX = .*/resX = 2560\r/' -e 's/^resY = .*/resY = 1440\r/' -e 's/^refresh = .*/refresh = 60\r/' \
    -e 's/^langdir = .*/langdir = "german"\r/' -e 's/^ShadowDetails = .*/ShadowDetails = 10\r/' "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
}

# A 32-bit 2560x1440 mode at 60 Hz, set on a monitor, opened on the 1600x1200 desktop: the list
# keeps it as an entry of its own, marked and selected, and a save that touches nothing leaves the
# file byte for byte.
case_other_screen_mode() {
  prepare; with_docked_mode
  start_options "${english[@]}"
  drive wait-dialog read check-lists=2560x1440:32:60 click=1003 wait-closed
  finish; cfg_unchanged; no_launch
}

# The marks in German.
case_other_screen_mode_german() {
  prepare; with_docked_mode
  start_options "${german[@]}"
  drive wait-dialog read check-lists=2560x1440:32:60 click=1003 wait-closed
  finish; cfg_unchanged; no_launch
}

# Sets the virtual desktop's size for the processes of the next wineserver.
set_desktop_size() {
  wineserver -k 2>/dev/null
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" /f >/dev/null 2>&1
  wineserver -w
  wineserver -p
}

# On a 1280x720 desktop, a 720p handheld's panel, the 32-bit list offers the screen's own mode,
# marked, below the 768 lines it asks of other modes; "*Default" is as ever and saves 32 bits.
case_desktop_1280x720() {
  prepare
  set_desktop_size 1280x720
  start_options "${english[@]}"
  drive wait-dialog read "check-lists=$sample_mode" choose=1000:0 click=1003 wait-closed
  finish; mode_keys; no_launch
  set_desktop_size "$desktop_size"
}

# The same in German.
case_desktop_1280x720_german() {
  prepare
  set_desktop_size 1280x720
  start_options "${german[@]}"
  drive wait-dialog read "check-lists=$sample_mode" key=escape wait-closed
  finish; cfg_unchanged; no_launch
  set_desktop_size "$desktop_size"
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

# --- the boxes in the player's language, with their reasons ----------------------

# Under a German interface the box of a missing cfg\game.cfg is German, caption and both lines.
case_no_game_cfg_german() {
  prepare
  rm "$dir/cfg/game.cfg"
  start_options "${german[@]}"
  drive wait-messagebox answer=1
  finish; no_cfg; no_launch
}

# Under a German interface the box of a missing lang\languages.cfg is German and names no code;
# the log keeps the reader's text with the code.
case_no_language_list_german() {
  prepare
  rm "$dir/lang/languages.cfg"
  start_options "${german[@]}"
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch
  log_lines "Code:"
}

# lang\languages.cfg as Notepad saves it by default since Windows 10 1903: UTF-8 without a mark,
# here with a Russian line. Every name is listed as written.
case_utf8_languages_without_mark() {
  prepare
  { iconv -f ISO-8859-1 -t UTF-8 "$dir/lang/languages.cfg"
    printf '"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9" "russian"\r\n'; } >"$dir/lang/utf8"
  mv "$dir/lang/utf8" "$dir/lang/languages.cfg"
  start_options "${english[@]}"
  drive wait-dialog read click=2 wait-closed
  finish; cfg_unchanged; no_launch
}

all_cases+=(second_launcher second_launcher_message_box second_launcher_other_folder utf8_mark_game_cfg
            utf8_mark_languages utf16_game_cfg game_cannot_start_reason second_launcher_drive_letter
            second_launcher_short_name mode_1280x720_16bit read_only_attribute_save_german
            no_game_cfg_german no_language_list_german utf8_languages_without_mark
            other_screen_mode other_screen_mode_german desktop_1280x720 desktop_1280x720_german)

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

# cfg\game.cfg a mount point: another file bound over it (root only), as container and sandbox
# setups give a program its settings. The rename over it is refused for as long as it stays
# mounted, the file itself may be written: the save goes into it, and the bound file holds it.
case_mounted_game_cfg_save() {
  prepare; without_disable_videos
  mkdir "$dir/profile"
  cp "$dir/cfg/game.cfg" "$dir/profile/game.cfg"
  if ! mount --bind "$dir/profile/game.cfg" "$dir/cfg/game.cfg" 2>/dev/null; then
    echo "cannot bind a file over cfg\game.cfg (run as root)" >>"$result"
    finish_without_program; return
  fi
  restart_wineserver
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish
  holds_save "$dir/profile/game.cfg" "the bound file"
  log_lines "in place"
  restart_wineserver
  umount "$dir/cfg/game.cfg"
  no_launch
}

# cfg\game.cfg a link whose target is moved away while the dialog is open: the save is refused
# with its box, the link stays a link, and the moved file keeps its bytes.
case_moved_link_target_save() {
  prepare; without_disable_videos
  mkdir "$dir/profile"
  mv "$dir/cfg/game.cfg" "$dir/profile/game.cfg"
  ln -s ../profile/game.cfg "$dir/cfg/game.cfg"
  start_options "${english[@]}"
  drive wait-dialog
  mv "$dir/profile/game.cfg" "$dir/profile/moved.cfg"
  drive click=1003 wait-messagebox answer=1 sleep=300 click=2 wait-closed
  finish
  cfg_still_a_link
  same_bytes "$dir/profile/moved.cfg" "$work/cases/$case_name.original.cfg" "the moved file"
  echo "files in the profile folder: $(ls "$dir/profile" | wc -l)" >>"$result"
  no_launch
}

# cfg\game.cfg a link to a file in a folder whose path is about 270 characters long (Wine cannot
# tell the final path of such a file): the link stays a link and the file holds the save.
case_deep_link_save() {
  prepare; without_disable_videos
  local deep=$dir/profile
  while [ "${#deep}" -lt 268 ]; do deep=$deep/folder-of-a-deep-profile-path; done
  mkdir -p "$deep" "$dir/outside"
  mv "$dir/cfg/game.cfg" "$deep/game.cfg"
  ln -s "$deep/game.cfg" "$dir/cfg/game.cfg"
  # A stale leftover of the save's own, and a link named like one to a file outside: the
  # clean-up removes the one only where it can prove it its own, and never follows the other.
  echo "left by a save cut short" >"$deep/game.cfg.6-6.tmp"
  echo "not a leftover" >"$dir/outside/precious.txt"
  touch -d '2 hours ago' "$deep/game.cfg.6-6.tmp" "$dir/outside/precious.txt"
  ln -s "$dir/outside/precious.txt" "$deep/game.cfg.7-7.tmp"
  start_options "${english[@]}"
  drive wait-dialog click=1003 wait-closed
  finish
  cfg_still_a_link
  holds_save "$deep/game.cfg" "the file in the deep folder"
  if [ -e "$deep/game.cfg.6-6.tmp" ]; then echo "the stale leftover is left" >>"$result"
  else echo "the stale leftover is removed" >>"$result"; fi
  if [ -L "$deep/game.cfg.7-7.tmp" ] && [ "$(cat "$dir/outside/precious.txt")" = "not a leftover" ]; then
    echo "the link named like a leftover and its file stay" >>"$result"
  else echo "the link named like a leftover or its file is GONE" >>"$result"; fi
  echo "files beside it: $(ls "$deep" | grep -v -x -e game.cfg -e game.cfg.6-6.tmp -e game.cfg.7-7.tmp | wc -l)" >>"$result"
  no_launch
}

all_cases+=(full_disk_hardlink_save damaged_compressed_game_cfg leftover_link_save shared_holder_save
            hardlink_holder_save cyrillic_link_save mounted_game_cfg_save moved_link_target_save deep_link_save)

# --- the settings the game last ran on, and -play ----------------------------------

watch=(HALVO_GAME_WATCH_SECONDS=3)

# Whether the records beside cfg\game.cfg are there, the last good one's text, and the log's
# steps of the watch and the question (the seconds a game ran vary, so they are left out).
records() {
  local name
  for name in good failed; do
    if [ -e "$dir/cfg/game.cfg.$name" ]; then echo "cfg\\game.cfg.$name there" >>"$result"
    else echo "no cfg\\game.cfg.$name" >>"$result"; fi
  done
  [ ! -e "$dir/cfg/game.cfg.good" ] || tr -d '\r' <"$dir/cfg/game.cfg.good" | grep -E '^(windowed|resX)=' |
    sed 's/^/  good: /' >>"$result"
  grep -a -E 'Game watch|Restore' "$dir/logfile.txt" 2>/dev/null | sed 's/(Time:.*//; s/after [0-9.]* s/after N s/' |
    sed 's/^/log: /' >>"$result"
}

# Each start's log on its own: a start that logs nothing leaves no older lines behind.
fresh_log() { rm -f "$dir/logfile.txt"; }

windowed_line() { echo "cfg\\game.cfg: $(tr -d '\r' <"$dir/cfg/game.cfg" | grep -a '^windowed')" >>"$result"; }

# A game that runs longer than the watch time keeps its settings as the last good ones; then
# "Windowed" ticked and a crash half a second after the start: the next start asks, Yes goes
# back to windowed = 0 and shows it unticked; the same crash again on those settings asks nothing.
case_last_good_settings() {
  prepare
  echo "== the game runs 5 s" >>"$result"
  fresh_log; start_options "${english[@]}" "${watch[@]}" HALVO_STUB_RUN_MS=5000
  drive wait-dialog sleep=300 click=1 wait-closed
  finish; records
  echo "== Windowed ticked, the game crashes after 0.5 s" >>"$result"
  fresh_log; start_options "${english[@]}" "${watch[@]}" HALVO_STUB_RUN_MS=500 HALVO_STUB_EXIT_CODE=0xC0000005
  drive wait-dialog sleep=300 click=1004 click=1 wait-closed
  finish; records; windowed_line
  echo "== the next start asks; Yes" >>"$result"
  fresh_log; start_options "${english[@]}" "${watch[@]}"
  drive wait-messagebox answer=6 wait-dialog read
  windowed_line
  drive click=2 wait-closed
  finish; records
  echo "== the same crash on the last good settings" >>"$result"
  fresh_log; start_options "${english[@]}" "${watch[@]}" HALVO_STUB_RUN_MS=500 HALVO_STUB_EXIT_CODE=0xC0000005
  drive wait-dialog sleep=300 click=1 wait-closed
  finish; records
  echo "== the next start asks nothing" >>"$result"
  fresh_log; start_options "${english[@]}" "${watch[@]}"
  drive wait-dialog sleep=500 key=escape wait-closed
  finish; records
}

# The question in German, answered No: the file keeps windowed = 1, and the next start asks nothing.
case_restore_question_german_no() {
  prepare
  fresh_log; start_options "${german[@]}" "${watch[@]}" HALVO_STUB_RUN_MS=5000
  drive wait-dialog sleep=300 click=1 wait-closed
  finish
  fresh_log; start_options "${german[@]}" "${watch[@]}" HALVO_STUB_RUN_MS=500 HALVO_STUB_EXIT_CODE=0xC0000005
  drive wait-dialog sleep=300 click=1004 click=1 wait-closed
  finish
  echo "== the next start asks; No" >>"$result"
  fresh_log; start_options "${german[@]}" "${watch[@]}"
  drive wait-messagebox answer=7 wait-dialog
  drive key=escape wait-closed
  finish; records; windowed_line
  echo "== the next start asks nothing" >>"$result"
  fresh_log; start_options "${german[@]}" "${watch[@]}"
  drive wait-dialog sleep=500 key=escape wait-closed
  finish; records
}

# While the first launcher watches a game that crashes after 2 s, a second one starts in the
# folder: its dialog opens (the first let go of the folder's lock), and the first, which writes
# nothing once another launcher has started, records no failure.
case_second_launcher_while_watching() {
  prepare
  fresh_log; start_options "${english[@]}" "${watch[@]}" HALVO_STUB_RUN_MS=5000
  drive wait-dialog sleep=300 click=1 wait-closed
  finish
  echo "== Windowed ticked, the game crashes after 2 s; a second launcher meanwhile" >>"$result"
  fresh_log; start_options "${english[@]}" HALVO_GAME_WATCH_SECONDS=10 HALVO_STUB_RUN_MS=2000 \
    HALVO_STUB_EXIT_CODE=0xC0000005
  local watching=$options_pid
  drive wait-dialog sleep=300 click=1004 click=1 wait-closed
  start_options "${english[@]}"
  local second=$options_pid
  drive wait-dialog
  options_pid=$watching
  finish
  echo "== the second launcher" >>"$result"
  options_pid=$second
  drive key=escape wait-closed
  finish; records
}

# Starts HalvoOptions.exe with the command line arguments given after the environment settings
# and a "--".
start_options_with_arguments() {
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  (cd "$dir" && exec env "${settings[@]}" wine "$options" "$@") >/dev/null 2>&1 &
  options_pid=$!
}

# With readable settings -play starts the game and shows nothing: the program ends by itself.
case_play_option() {
  prepare
  start_options_with_arguments "${english[@]}" "${watch[@]}" -- -play
  finish; launch; cfg_unchanged
}

# Without cfg\game.cfg, /play starts no game and the start is one without it: the dialog's box.
case_play_option_no_game_cfg() {
  prepare
  rm "$dir/cfg/game.cfg"
  start_options_with_arguments "${english[@]}" "${watch[@]}" -- /play
  drive wait-messagebox answer=1
  finish; no_cfg; no_launch
}

all_cases+=(last_good_settings restore_question_german_no second_launcher_while_watching play_option play_option_no_game_cfg)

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
# works: B cancels. The stand-in's log of its reads shows the looks and the reading; the bounds
# are wide, so that a busy machine's late timers pass (the exact ones are the unit tests').
case_pad_connects_later() {
  prepare
  start_options_with_pad "2500 disconnected
300 none
150 b" "${english[@]}" HALVO_PAD_LOG=pad-log.txt
  drive wait-dialog foreground wait-closed
  finish; cfg_unchanged; no_launch
  pad_poll_times "$dir/pad-log.txt" >>"$result"
}

# From the stand-in's log of pad 0: the longest time between two looks while it was not
# connected, and the median time between two reads once it was.
pad_poll_times() {
  local pad0 look median
  pad0=$(tr -d '\r' <"$1" | awk '$2 == 0')
  look=$(awk '$3 == "none" { if (last != "" && $1 - last > gap) gap = $1 - last; last = $1; next }
              !found { found = 1; if (last != "" && $1 - last > gap) gap = $1 - last }
              END { print (found ? gap + 0 : -1) }' <<<"$pad0")
  median=$(awk '$3 == "ok" { if (last != "") print $1 - last; last = $1 }' <<<"$pad0" | sort -n |
           awk '{ gaps[n++] = $1 } END { print (n >= 5 ? gaps[int((n - 1) / 2)] : -1) }')
  echo "pad looked for at least every 3 s: $([ "$look" -ge 0 ] && [ "$look" -le 3000 ] && echo yes || echo "no ($look ms)")"
  echo "pad read at least 20 times a second: $([ "$median" -ge 0 ] && [ "$median" -le 50 ] && echo yes ||
    echo "no (median $median ms)")"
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

# The boxes shown at start, before the dialog exists and without an owner, answer the pad: the
# button given (a or b; B is the only button of a box with OK alone) closes them and the program
# ends.
pad_answers_start_box() {
  start_options_with_pad "300 none
until box-seen none
150 $1" "${english[@]}"
  drive wait-messagebox touch=box-seen wait-box-closed
  finish; cfg_unchanged; no_launch
}

case_pad_no_language_list() {
  prepare
  rm "$dir/lang/languages.cfg"
  pad_answers_start_box a
}

case_pad_invalid_block() {
  prepare
  printf '#Broken\r\n}\r\n' >>"$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
  pad_answers_start_box b
}

# Start is Enter: with the focus moved to Cancel (down to "Windowed", left across to the
# buttons, down the buttons) it cancels, writes nothing and starts no game.
case_pad_start_on_cancel() {
  prepare
  start_options_with_pad "until ready none
150 down
150 none
150 down
150 none
150 left
150 none
150 down
150 none
150 down
150 none
150 down
until focus-seen none
150 start" "${english[@]}" HALVO_STUB_DELAY_MS=3000
  drive wait-dialog foreground touch=ready wait-focus=1004 wait-focus=1037 wait-focus=2 focus touch=focus-seen \
    wait-closed
  finish; cfg_unchanged; no_launch
}

# A stick pushed down and a little right, then wobbling around the diagonal every 60 ms for
# 0.36 s, moves the focus once: from the adapter list down to the resolution list, whose entry
# stays.
case_pad_stick_wobble() {
  prepare
  start_options_with_pad "until ready none
60 stick=19500,-21000
60 stick=21000,-19500
60 stick=19500,-21000
60 stick=21000,-19500
60 stick=19500,-21000
60 stick=21000,-19500
until checked none" "${english[@]}"
  drive wait-dialog foreground touch=ready sleep=1500 focus selected=1000 touch=checked key=escape \
    wait-closed
  finish; cfg_unchanged; no_launch
}

# A handheld's own pad in slot 0, idle, and B on an external pad in slot 1: cancelled. The
# stand-in's log shows that all four slots were looked at.
case_pad_second_slot() {
  prepare
  start_options_with_pad "300 pad=1 none
150 pad=1 b" "${english[@]}" HALVO_PAD_IDLE=0 HALVO_PAD_LOG=pad-log.txt
  drive wait-dialog foreground wait-closed
  finish; cfg_unchanged; no_launch
  for pad in 0 1 2 3; do
    echo "pad $pad looked at: $(grep -q " $pad " "$dir/pad-log.txt" && echo yes || echo no)" >>"$result"
  done
}

# The pad's frame around the focused check box: the pixels that change around "Windowed" between
# the dialog as it opens and the pad's focus on it form a ring at least 2 pixels wide on every
# side (e2e/pad_frame_width.sh); the default button, framed as the default while the dialog
# opens, then keeps a plain frame.
case_pad_focus_frame() {
  prepare
  start_options_with_pad "until ready none
150 down
150 none
150 down
until after-taken none" "${english[@]}"
  drive wait-dialog foreground sleep=500 "rect=1004:rect.txt" default-frame=1
  screen_to "$dir/before.png"
  drive touch=ready wait-focus=1004 sleep=500 default-frame=1
  screen_to "$dir/after.png"
  "$here/pad_frame_width.sh" "$dir/before.png" "$dir/after.png" "$(tr -d '\r' <"$dir/rect.txt")" >>"$result" 2>"$dir/frame-width.txt"
  drive touch=after-taken key=escape wait-closed
  finish; cfg_unchanged; no_launch
}

screen_to() {
  import -window root -define png:exclude-chunks=date,time "$1" 2>/dev/null || echo "no screenshot" >>"$result"
}

# SteamDeck=1 or SteamGamepadUI=1: the handheld layout, at least 1.45 times as wide as the
# template's, the whole dialog on the screen; the same start without them is as ever.
case_handheld_layout() {
  prepare
  start_options "${english[@]}"
  drive wait-dialog geometry=plain.txt key=escape wait-closed
  finish
  for variable in SteamDeck=1 SteamGamepadUI=1; do
    start_options "${english[@]}" "$variable"
    drive wait-dialog check-on-screen geometry=handheld.txt
    shot "screenshot-en-handheld.png"
    drive key=escape wait-closed
    finish
    echo "$variable: $(e2e_width_ratio "$dir/plain.txt" "$dir/handheld.txt")" >>"$result"
  done
  cfg_unchanged; no_launch
}

# "at least 1.45 times as wide" when the second geometry's width is, else the two widths.
e2e_width_ratio() {
  local plain handheld
  plain=$(cut -dx -f1 "$1"); handheld=$(cut -dx -f1 "$2")
  if [ $((handheld * 100)) -ge $((plain * 145)) ]; then echo "at least 1.45 times as wide"
  else echo "$handheld against $plain pixels"; fi
}

all_cases+=(pad_save_and_play pad_cancel pad_message_box pad_no_game_cfg pad_connects_later pad_not_connected
            no_xinput pad_no_language_list pad_invalid_block pad_start_on_cancel pad_stick_wobble
            pad_second_slot pad_focus_frame handheld_layout)

# --- another program changes cfg\game.cfg while the dialog is open ---------------

# The dialog is open when another program (a sync client, an editor that saves by a rename)
# replaces cfg\game.cfg with a key the dialog does not know changed. The player ticks
# "Windowed" and saves: the file holds the other program's change and windowed = 1, and the log
# says that the file had changed.
case_replaced_while_open() {
  prepare; without_disable_videos
  start_options "${english[@]}"
  drive wait-dialog
  sed 's/^MusicVolume = 80/MusicVolume = 35/' "$dir/cfg/game.cfg" >"$dir/cfg/game.cfg.other"
  mv "$dir/cfg/game.cfg.other" "$dir/cfg/game.cfg"
  drive wait-dialog click=1004 click=1003 wait-closed
  finish; cfg_saved; no_launch
  log_lines "changed since it was read"
}

# The same with the file rewritten in place, its size and time as they were: only its bytes
# tell that it changed.
case_rewritten_in_place_while_open() {
  prepare; without_disable_videos
  start_options "${english[@]}"
  drive wait-dialog
  python3 - "$dir/cfg/game.cfg" >>"$result" <<'PY'
import os, sys
path = sys.argv[1]
before = os.stat(path)
with open(path, "r+b") as f:
    text = f.read()
    f.seek(0)
    f.write(text.replace(b"ViewDistance = 3000", b"ViewDistance = 5000"))
os.utime(path, ns=(before.st_atime_ns, before.st_mtime_ns))
after = os.stat(path)
same = (after.st_ino, after.st_size, after.st_mtime_ns) == (before.st_ino, before.st_size, before.st_mtime_ns)
print("rewritten in place with its size and time" if same else "the rewrite CHANGED the file's size, time or inode")
PY
  drive wait-dialog click=1004 click=1003 wait-closed
  finish; cfg_saved; no_launch
  log_lines "changed since it was read"
}

all_cases+=(replaced_while_open rewritten_in_place_while_open)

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
  begin_case
  "case_$case_name"
  expected=$here/expected/$case_name.txt
  if cmp -s "$result" "$expected"; then
    passed+=("$case_name")
    echo "PASS $case_name ($(case_time))"
  else
    failed+=("$case_name")
    echo "FAIL $case_name ($(case_time))"
    diff -u --label "expected/$case_name.txt" --label "result" "$expected" "$result" 2>&1 | head -60
  fi
done

echo "passed: ${#passed[@]}, failed: ${#failed[@]}${failed[*]:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
