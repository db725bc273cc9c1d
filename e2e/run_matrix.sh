#!/usr/bin/env bash
# run_matrix.sh - the compatibility matrix: the core end-to-end cases of
# HalvoOptions.exe under many interface languages, display scalings, Windows
# versions, 32-bit and 64-bit (WoW64) Wine prefixes, desktop sizes and game
# folders, each under three generations of Wine: wine8 (the host's Wine 8.0),
# wine10 (Wine 10.0 of the Debian 13 root, scripts/wine10-root.sh) and
# wine10-dxvk (that Wine with DXVK's Direct3D 9 over Vulkan, as Proton gives it).
#
# Each cell of the table below runs three cases in its own game folder:
#   open   the dialog's texts in the cell's language, the defaults, the lists
#          against Direct3D, the layout against expected/layout.txt, whether
#          every text fits its control and is drawn whole on the screen (each
#          control's crop against its text rendered in the dialog's font), the
#          dialog lies on the screen and its text is at least 9 pixels tall
#          (handheld screens ask for it), and what a screen reader hears of each
#          control in tab order (expected/matrix/accessibility-<language>.txt); then
#          "Save && &Quit", and cfg\game.cfg must equal expected/save.game.cfg;
#   play   Enter ("Save && &Play"): the stub game starts in the game folder;
#   fail   no lang\languages.cfg: the error box, and the error in the game
#          folder's logfile.txt.
# The cell's result must equal the expected text put together from
# expected/english.txt or expected/german.txt, expected/matrix/ and the cell's
# columns. A cell that cannot be set up, or whose Wine generation cannot run,
# fails with the reason. Under wine10-dxvk the open case also proves that DXVK
# answered: Direct3D's adapters must be named after the Vulkan devices.
#
# Usage: run_matrix.sh --options HalvoOptions.exe --driver HalvoDriver.exe --stub Halvo.exe
#                      --work DIR [--short] [--screenshots DIR] [--display :N]
#                      [--wine wine8,wine10,wine10-dxvk] [--table FILE] [cell...]
# --short runs the cells marked short (the test command runs these) unless
# HALVO_MATRIX=full is set; --wine names the generations (all three unless given);
# --table writes the results as a Markdown table (docs/COMPATIBILITY.md holds
# one, written by e2e/refresh_docs.sh --matrix). Each generation works in
# DIR/<generation>: its Wine prefixes in prefix-win32 and prefix-win64, the
# cells in cells/<cell>. DIR/summary.txt holds the line of each cell's outcome,
# with the generation and its Wine version (and DXVK's under wine10-dxvk).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
# shellcheck source=e2e/e2e_helpers.sh
. "$here/e2e_helpers.sh"
matrix_options=yes
read_arguments "$@"
# HALVO_MATRIX=full (scripts/test.sh --full-matrix) runs every cell even with --short.
[ "${HALVO_MATRIX:-}" != full ] || short=

export WINEDEBUG=-all
base_overrides="mscoree,mshtml="
unset LANG LANGUAGE
# Wine runs in a UTF-8 locale: in the C locale it cannot enter a game folder with
# letters outside ASCII. Each cell runs the program and the driver in its own
# locale, which also picks the dialog font's substitute (a Japanese one for ja_JP).
export LC_ALL=C.UTF-8

trap cleanup EXIT

# --- the game folders ---------------------------------------------------------

# A folder of about 200 characters as Windows sees it (Z: and the Unix path).
long_folder() {
  local path=$1/Games
  local part="Halvo Long Folder Name"
  while [ $((${#path} + 2 + ${#part} + 1)) -le 200 ]; do path=$path/$part; done
  local rest=$((200 - 2 - ${#path} - 1))
  [ $rest -gt 0 ] && path=$path/$(printf 'x%.0s' $(seq $rest))
  echo "$path"
}

# The game folder of a kind, below the cell's folder.
game_folder() {
  case $2 in
    plain) echo "$1/Halvo" ;;
    blanks) echo "$1/Program Files (x86)/Halvo Game" ;;
    ansi) echo "$1/Jeux/Halvo Édition" ;;
    cyrillic) echo "$1/Игры/Халво" ;;
    japanese) echo "$1/ゲーム/ハルヴォ" ;;
    long) long_folder "$1" ;;
    *) return 1 ;;
  esac
}

# --- the cells ----------------------------------------------------------------

# name | LC_ALL | strings | DPI | Windows | prefix | desktop | game folder | mode | short
# The mode is the resolution the sample's 1280x1024 leads to: that entry, or
# where the screen is smaller an entry of its own for the saved mode, marked
# "(not on this screen)" (kept), which the save writes back as it was read.
cells=(
  "de_DE           de_DE.UTF-8 german  96  win10 win32 1600x1200 plain    1280x1024 -"
  "de_AT-144       de_AT.UTF-8 german  144 win10 win32 1600x1200 plain    1280x1024 short"
  "de_CH           de_CH.UTF-8 german  96  win10 win32 1600x1200 plain    1280x1024 -"
  "de_LU           de_LU.UTF-8 german  96  win10 win32 1600x1200 plain    1280x1024 -"
  "en_US           en_US.UTF-8 english 96  win10 win32 1600x1200 plain    1280x1024 -"
  "en_GB           en_GB.UTF-8 english 96  win10 win32 1600x1200 plain    1280x1024 -"
  "fr_FR           fr_FR.UTF-8 english 96  win10 win32 1600x1200 ansi     1280x1024 -"
  "ja_JP           ja_JP.UTF-8 english 96  win10 win32 1600x1200 japanese 1280x1024 -"
  "ru_RU           ru_RU.UTF-8 english 96  win10 win32 1600x1200 cyrillic 1280x1024 -"
  "dpi-120         en_US.UTF-8 english 120 win10 win32 1600x1200 plain    1280x1024 -"
  "dpi-144         en_US.UTF-8 english 144 win10 win32 1600x1200 plain    1280x1024 -"
  "dpi-192         en_US.UTF-8 english 192 win10 win32 3840x2160 plain    1280x1024 -"
  "de_DE-120       de_DE.UTF-8 german  120 win10 win32 1600x1200 plain    1280x1024 -"
  "de_DE-192       de_DE.UTF-8 german  192 win10 win32 3840x2160 plain    1280x1024 -"
  "win7            en_US.UTF-8 english 96  win7  win32 1600x1200 plain    1280x1024 -"
  "win11           en_US.UTF-8 english 96  win11 win32 1600x1200 plain    1280x1024 -"
  "wow64           en_US.UTF-8 english 96  win10 win64 1600x1200 blanks   1280x1024 short"
  "wow64-win7      de_AT.UTF-8 german  96  win7  win64 1600x1200 plain    1280x1024 -"
  "wow64-de_CH-192 de_CH.UTF-8 german  192 win10 win64 3840x2160 ansi     1280x1024 -"
  "wow64-win11     en_GB.UTF-8 english 120 win11 win64 1600x1200 japanese 1280x1024 -"
  "desktop-1024    en_US.UTF-8 english 96  win10 win32 1024x768  plain    kept      short"
  "desktop-1024-de de_DE.UTF-8 german  120 win10 win32 1024x768  cyrillic kept      -"
  "desktop-4k      en_US.UTF-8 english 96  win10 win32 3840x2160 plain    1280x1024 -"
  "blanks          en_US.UTF-8 english 96  win10 win32 1600x1200 blanks   1280x1024 -"
  "ansi            de_DE.UTF-8 german  96  win10 win32 1600x1200 ansi     1280x1024 -"
  "cyrillic        ru_RU.UTF-8 english 96  win10 win32 1600x1200 cyrillic 1280x1024 -"
  "japanese        ja_JP.UTF-8 english 96  win10 win32 1600x1200 japanese 1280x1024 -"
  "long-path       en_US.UTF-8 english 96  win10 win32 1600x1200 long     1280x1024 -"
  "long-path-de_CH de_CH.UTF-8 german  144 win10 win64 1600x1200 long     1280x1024 -"
  "handheld-800    en_US.UTF-8 english 96  win10 win32 1280x800  plain    kept      short"
  "handheld-800-120 en_US.UTF-8 english 120 win10 win32 1280x800 plain    kept      -"
  "handheld-800-144 de_DE.UTF-8 german 144 win10 win32 1280x800  plain    kept      -"
  "handheld-720    en_US.UTF-8 english 96  win10 win32 1280x720  plain    kept      -"
  "handheld-720-120 de_DE.UTF-8 german 120 win10 win32 1280x720  plain    kept      -"
  "handheld-720-144 en_US.UTF-8 english 144 win10 win32 1280x720 plain    kept      -"
)

# What RtlGetVersion gives on each Windows version (Windows 11 is 10.0 from build 22000).
# Wine's own Windows 10 is build 18362 in Wine 8 and build 19043 in Wine 10.
windows_version() {
  case $1 in
    win7) echo 6.1.7601 ;;
    win10) if [ "$wine_release" = wine8 ]; then echo 10.0.18362; else echo 10.0.19043; fi ;;
    win11) echo 10.0.22000 ;;
  esac
}

# --- setting up a cell ----------------------------------------------------------

setup_reason=

# The generation's own reason not to run, found once per generation.
wine_reason=
generation_runs() {
  [ -z "$wine_reason" ] || { setup_reason=$wine_reason; return 1; }
}

# An Xvfb screen of the desktop's size, as a monitor of that size would be:
# Direct3D lists the modes up to the screen's size. With --display the given
# display is used for every cell.
use_screen() {
  [ -z "$display" ] || return 0
  [ -n "$xvfb_pid" ] && [ "$screen_size" = "$1" ] && return 0
  wineserver -k 2>/dev/null
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=; fi
  screen_size=$1
  start_display || { setup_reason="Xvfb does not start with a $1 screen"; return 1; }
}

# Wine 8.0's version setting knows Windows 7 and 10 but not 11 (Wine 10 knows
# it). Without the setting Wine reports the version held in the registry, as
# Windows does, so under Wine 8 Windows 11 is given there: 10.0, build 22000,
# no service pack.
set_windows_version() {
  local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
  if [ "$1" != win11 ] || [ "$wine_release" != wine8 ]; then
    wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1
    return
  fi
  wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
  wine reg delete "$key" /v CSDVersion /f >/dev/null 2>&1
  wine reg add "$key" /v CurrentVersion /d 10.0 /f >/dev/null 2>&1 &&
    wine reg add "$key" /v CurrentBuildNumber /d 22000 /f >/dev/null 2>&1 &&
    wine reg add "$key" /v CurrentBuild /d 22000 /f >/dev/null 2>&1
}

# Points WINEPREFIX at the cell's prefix (made once per architecture, with
# DXVK's d3d9.dll under wine10-dxvk) and sets its DPI, Windows version and
# desktop size; the settings take effect for the processes of the next wineserver.
configure_prefix() {
  local arch=$1 dpi=$2 version=$3 desktop=$4
  wineserver -k 2>/dev/null
  export WINEPREFIX=$work/prefix-$arch
  if [ ! -f "$WINEPREFIX/.halvo-e2e-ready" ]; then
    rm -rf "$WINEPREFIX"
    desktop_size=$desktop WINEARCH=$arch setup_prefix ||
      { setup_reason="cannot create a $arch Wine prefix"; return 1; }
    if [ "$wine_generation" = wine10-dxvk ] && ! dxvk_install; then
      rm -f "$WINEPREFIX/.halvo-e2e-ready"
      setup_reason="cannot give the $arch prefix DXVK's d3d9.dll"
      return 1
    fi
  fi
  if [ "$wine_generation" = wine10-dxvk ]; then
    setup_reason=$(dxvk_installed) || return 1
  fi
  local bits=32
  [ -d "$WINEPREFIX/drive_c/windows/syswow64" ] && bits=64
  [ "$arch" = win${bits} ] || { setup_reason="the prefix is $bits-bit, not $arch"; return 1; }
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 &&
    set_windows_version "$version" &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$desktop" /f >/dev/null 2>&1 ||
    { setup_reason="cannot change the prefix's settings"; return 1; }
  wineserver -w
  wineserver -p
}

# The system lines the open case must report before anything else.
expected_system() {
  local dpi=$1 version=$2 arch=$3 desktop=$4
  echo "windows $(windows_version "$version")"
  echo "dpi $dpi"
  echo "screen $desktop"
  if [ "$arch" = win64 ]; then echo "wow64 yes"; else echo "wow64 no"; fi
}

# --- the cell's cases ---------------------------------------------------------

# The resolution entries depend on the desktop, and check-lists compares them
# with Direct3D; the texts and defaults keep only the selected entry.
selected_resolution() {
  awk '
    /^control 1000 combo selection / { inlist = 1; selection = $5; next }
    inlist && /^  entry / { if ($2 == selection) { sub(/^  entry [0-9]+ /, ""); picked = $0 }; next }
    inlist { print "control 1000 combo selected " picked; inlist = 0 }
    { print }'
}

# The dialog part of expected/<strings>.txt: from its caption to the list checks,
# with the saved mode's own entry (expected/matrix/kept-mode-<strings>.txt) selected
# in the "kept" mode.
expected_texts() {
  sed -n '/^dialog "/,/^resolution list as Direct3D reports/p' "$here/expected/$1.txt" | selected_resolution |
    if [ "$2" = kept ]; then
      sed "s/^control 1000 combo selected .*/control 1000 combo selected $(cat "$here/expected/matrix/kept-mode-$1.txt")/"
    else cat; fi
}

# Which texts do not fit: expected/matrix/fit-<strings>-<dpi>.txt where the
# font's rounding at that DPI gives a result of its own, else fit-<strings>.txt;
# a name that ends in -<Wine> (fit-english-wine10.txt) holds for that Wine's
# dialog font alone, under any Direct3D, and comes first.
fit_expected() {
  local name
  for name in "$1-$2-$wine_release" "$1-$wine_release" "$1-$2" "$1"; do
    [ -f "$here/expected/matrix/fit-$name.txt" ] || continue
    cat "$here/expected/matrix/fit-$name.txt"
    return
  done
}

language_code() {
  case $1 in english) echo en ;; german) echo de ;; esac
}

# The box is in the cell's strings (fail.txt, fail-german.txt); its own button is the
# system's: Wine labels it in the interface language, "ОК" in Russian.
expected_fail() {
  local file=$here/expected/matrix/fail.txt
  [ "$2" != german ] || file=$here/expected/matrix/fail-german.txt
  case $1 in
    ru_*) sed 's/^  button 1 "OK"$/  button 1 "\xd0\x9e\xd0\x9a"/' "$file" ;;
    *) cat "$file" ;;
  esac
}

# The saved cfg\game.cfg the cell expects.
saved_cfg() {
  case $1 in
    kept) echo matrix/save-kept-mode ;;
    *) echo save ;;
  esac
}

logged_error() {
  if [ -f "$dir/logfile.txt" ] && grep -a -q 'Error:' "$dir/logfile.txt"; then
    echo "logfile.txt in the game folder has the error" >>"$result"
  else
    echo "logfile.txt in the game folder has NO error" >>"$result"
  fi
}

# The whole screen, as a handheld's panel shows the dialog.
screen_shot() {
  [ -n "$screenshots" ] || return 0
  local name=$1
  [ "$wine_generation" = wine8 ] || name=${name%.png}-$wine_generation.png
  import -window root -define png:exclude-chunks=date,time "$dir/screen.png" 2>/dev/null &&
    cp "$dir/screen.png" "$screenshots/$name"
}

cell_case_open() {
  prepare "$folder"; without_disable_videos
  start_options "LC_ALL=$locale"
  # Under wine10-dxvk, whether DXVK answered; the names and modes Direct3D gave
  # go to the cell's direct3d.txt.
  local vulkan=()
  [ "$wine_generation" != wine10-dxvk ] || vulkan=("check-vulkan=$cell_dir/direct3d.txt")
  drive wait-dialog system read check-lists=1280x1024:32:0 "${vulkan[@]}" "check-layout=$here/expected/layout.txt" \
    "check-fit=$cell_dir/fit.txt" "check-drawn=$cell_dir/drawn.txt" check-on-screen \
    "check-text-height=$cell_dir/text-height.txt" accessibility
  [ "$dpi" != 192 ] || shot "screenshot-$(language_code "$language")-$dpi.png"
  [ "$name" != handheld-800 ] || screen_shot "screenshot-$(language_code "$language")-$desktop.png"
  drive wait-dialog geometry=geometry.txt rect=1026:sound-label.txt
  cp "$dir/geometry.txt" "$cell_dir/template-geometry.txt" 2>/dev/null
  : >"$cell_dir/letters.txt"
  measure_letters "the template's layout" >/dev/null
  drive click=1003 wait-closed
  finish; cfg_saved "$(saved_cfg "$mode")"; no_launch
}

# The inked heights of a capital and a small letter of the label "Sound:" on the screen, added to
# the cell's letters.txt under the name given; prints the small letter's height.
measure_letters() {
  import -window root -define png:exclude-chunks=date,time "$dir/letters.png" 2>/dev/null
  local heights
  heights=$("$here/letter_heights.sh" "$dir/letters.png" "$(tr -d '\r' <"$dir/sound-label.txt")" 2>/dev/null)
  echo "$1: $heights" >>"$cell_dir/letters.txt"
  heights=${heights#*small }
  echo "${heights%% *}"
}

# SteamDeck=1, as Steam starts games on its handheld: the handheld layout, at least 1.45 times as
# wide as the template's, the whole dialog on the screen and small letters at least 9 pixels tall.
cell_case_handheld() {
  prepare "$folder"
  start_options "LC_ALL=$locale" SteamDeck=1
  drive wait-dialog sleep=500 check-on-screen geometry=geometry.txt rect=1026:sound-label.txt
  local plain handheld small
  plain=$(cut -dx -f1 "$cell_dir/template-geometry.txt"); handheld=$(cut -dx -f1 "$dir/geometry.txt")
  if [ $((handheld * 100)) -ge $((plain * 145)) ]; then echo "at least 1.45 times as wide: yes" >>"$result"
  else echo "at least 1.45 times as wide: no ($handheld against $plain pixels)" >>"$result"; fi
  small=$(measure_letters "the handheld layout")
  echo "small letters at least 9 px tall: $([ "${small:-0}" -ge 9 ] && echo yes || echo "no ($small px)")" >>"$result"
  screen_shot "screenshot-$(language_code "$language")-$desktop-handheld.png"
  drive key=escape wait-closed
  finish; cfg_unchanged; no_launch
}

cell_case_play() {
  prepare "$folder"; without_disable_videos
  start_options "LC_ALL=$locale" HALVO_STUB_DELAY_MS=3000
  drive wait-dialog sleep=500 key=enter wait-closed
  finish; launch; cfg_saved "$(saved_cfg "$mode")"
}

cell_case_fail() {
  prepare "$folder"
  rm "$dir/lang/languages.cfg"
  start_options "LC_ALL=$locale"
  drive wait-messagebox answer=1
  finish; cfg_unchanged; no_launch; logged_error
}

# Runs one cell; its result is <work>/cells/<name>/result.txt.
run_cell() {
  local name=$1 locale=$2 language=$3 dpi=$4 version=$5 arch=$6 desktop=$7 kind=$8 mode=$9
  local cell_dir=$work/cells/$name
  # The cell's three runs and the set-up of its prefix share one limit.
  begin_case 300
  rm -rf "$cell_dir"
  mkdir -p "$cell_dir"
  local cell_result=$cell_dir/result.txt expected=$cell_dir/expected.txt
  : >"$cell_result"
  local folder
  folder=$(game_folder "$cell_dir" "$kind") || { echo "cannot run: unknown folder kind $kind" >"$cell_result"; return 1; }
  {
    echo "== open"
    expected_system "$dpi" "$version" "$arch" "$desktop"
    expected_texts "$language" "$mode"
    [ "$wine_generation" != wine10-dxvk ] || echo "Direct3D adapters are Vulkan devices: yes"
    echo "layout as planned: yes"
    fit_expected "$language" "$dpi"
    echo "every text is drawn whole"
    echo "every label is in the system's colours"
    echo "dialog on screen: yes"
    echo "font em at least 9 px: yes"
    cat "$here/expected/matrix/accessibility-$language.txt"
    sed -n '/^dialog closed/,$p' "$here/expected/save_quit_button.txt"
    echo "== play"
    cat "$here/expected/enter_saves_and_plays.txt"
    echo "== fail"
    expected_fail "$locale" "$language"
    [ "$name" != handheld-800 ] || printf '%s\n' "== handheld" "dialog on screen: yes" \
      "at least 1.45 times as wide: yes" "small letters at least 9 px tall: yes" "dialog closed" "exit code 0" \
      "cfg\\game.cfg unchanged" "game not started"
  } >"$expected"
  if ! generation_runs || ! use_screen "$desktop" || ! configure_prefix "$arch" "$dpi" "$version" "$desktop"; then
    echo "cannot run: $setup_reason" >"$cell_result"
    return 1
  fi
  local -x LC_ALL=$locale
  local parts=(open play fail)
  [ "$name" != handheld-800 ] || parts+=(handheld)
  for part in "${parts[@]}"; do
    case_name=$name.$part
    "cell_case_$part"
    echo "== $part" >>"$cell_result"
    if [ "$part" = open ]; then selected_resolution <"$result" >>"$cell_result"; else cat "$result" >>"$cell_result"; fi
    cp "$dir/cfg/game.cfg" "$cell_dir/$part.game.cfg" 2>/dev/null
  done
  # A prefix that does not give the cell's settings cannot run it.
  local system wanted
  system=$(grep -E '^(windows|dpi|screen|wow64) ' "$cell_result")
  wanted=$(expected_system "$dpi" "$version" "$arch" "$desktop")
  if [ -n "$system" ] && [ "$system" != "$wanted" ]; then
    echo "cannot run: Wine gives $(echo "$system" | tr '\n' ' ')instead of $(echo "$wanted" | tr '\n' ' ')" |
      sed 's/ $//' >>"$cell_result"
    return 1
  fi
  cmp -s "$cell_result" "$expected"
}

# --- run ----------------------------------------------------------------------

read -r -a generations <<<"${wines:-wine8 wine10 wine10-dxvk}"
matrix_work=$work
summary=$matrix_work/summary.txt
: >"$summary"
[ -z "$table" ] || {
  echo "| cell | Wine | interface language | DPI | Windows | prefix | desktop | game folder | result |"
  echo "|---|---|---|---|---|---|---|---|---|"
} >"$table"
passed=() failed=()
for wanted_cell in "${selected[@]}"; do
  printf '%s\n' "${cells[@]}" | grep -q "^$wanted_cell " ||
    { echo "unknown cell $wanted_cell" >&2; failed+=("$wanted_cell"); }
done
for generation in "${generations[@]}"; do
  use_wine "$generation"
  export WINEDLLOVERRIDES=$base_overrides${wine_overrides:+;$wine_overrides}
  work=$matrix_work/$generation
  mkdir -p "$work"
  if wine_reason=$(wine_ready "$generation"); then wine_name=$(wine_version); else wine_name="not available"; fi
  echo "=== Wine $generation: $wine_name" | tee -a "$summary"
  for line in "${cells[@]}"; do
    read -r name locale language dpi version arch desktop kind mode mark <<<"$line"
    if [ ${#selected[@]} -gt 0 ]; then
      [[ " ${selected[*]} " == *" $name "* ]] || continue
    elif [ -n "$short" ] && [ "$mark" != short ]; then
      continue
    fi
    if run_cell "$name" "$locale" "$language" "$dpi" "$version" "$arch" "$desktop" "$kind" "$mode"; then
      passed+=("$generation/$name")
      outcome=pass
      echo "PASS $name under $generation ($wine_name)" >>"$summary"
      echo "PASS $name under $generation ($wine_name; $(case_time))"
    else
      failed+=("$generation/$name")
      outcome=FAIL
      echo "FAIL $name under $generation ($wine_name)" >>"$summary"
      echo "FAIL $name under $generation ($wine_name; $(case_time))"
      reason=$(grep '^cannot run: ' "$work/cells/$name/result.txt" | head -1)
      if [ -n "$reason" ]; then
        echo "  $reason" | tee -a "$summary"
        outcome="FAIL: ${reason#cannot run: }"
      else
        diff -u --label "expected" --label "result" "$work/cells/$name/expected.txt" \
          "$work/cells/$name/result.txt" 2>&1 | head -60
      fi
    fi
    [ -z "$table" ] || echo "| $name | $generation | ${locale%%.*} ($language) | $dpi | $version | $arch | $desktop | $kind | $outcome |" >>"$table"
  done
  wineserver -k 2>/dev/null
done

echo "passed: ${#passed[@]}, failed: ${#failed[@]}${failed[*]:+ (${failed[*]})}" | tee -a "$summary"
[ ${#passed[@]} -gt 0 ] || [ ${#failed[@]} -gt 0 ] || { echo "no cell selected" >&2; exit 1; }
[ ${#failed[@]} -eq 0 ]
