# e2e_helpers.sh - the command line and the steps of the end-to-end cases,
# sourced by run_e2e.sh and run_matrix.sh once they have set here (this folder)
# and root (the checkout). read_arguments sets options, driver, stub (absolute
# paths of the programs), work (the work folder), screenshots (a folder, or
# empty for none), display (empty to start an Xvfb on a display it picks itself,
# scripts/xvfb.sh), wines (the Wine generations --wine names, wine8, wine10 or
# wine10-dxvk parted by commas, empty when not given) and selected (the names
# given); with matrix_options=yes also short (--short) and table (--table FILE).
#
# screen_size is the Xvfb screen and desktop_size the Wine virtual desktop of a
# new prefix (both 1600x1200 unless set). cleanup stops what start_display and
# the cases started.

# shellcheck source=e2e/wine_generation.sh
. "$here/wine_generation.sh"

screen_size=${screen_size:-1600x1200}
desktop_size=${desktop_size:-1600x1200}

absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }

read_arguments() {
  options= driver= stub= work= screenshots= display= short= table= wines=
  selected=()
  while [ $# -gt 0 ]; do
    case $1 in
      --options) options=$2; shift 2 ;;
      --driver) driver=$2; shift 2 ;;
      --stub) stub=$2; shift 2 ;;
      --work) work=$2; shift 2 ;;
      --screenshots) screenshots=$2; shift 2 ;;
      --display) display=$2; shift 2 ;;
      --wine) wines=${2//,/ }; shift 2 ;;
      --table) [ -n "${matrix_options:-}" ] || { echo "unknown option $1" >&2; exit 1; }
               table=$2; shift 2 ;;
      --short) [ -n "${matrix_options:-}" ] || { echo "unknown option $1" >&2; exit 1; }
               short=yes; shift ;;
      -*) echo "unknown option $1" >&2; exit 1 ;;
      *) selected+=("$1"); shift ;;
    esac
  done
  for f in "$options" "$driver" "$stub"; do
    [ -n "$f" ] && [ -f "$f" ] || { echo "missing program: '$f' (see the usage in $0)" >&2; exit 1; }
  done
  # The cases run in folders of their own, so every path is made absolute.
  options=$(absolute "$options") driver=$(absolute "$driver") stub=$(absolute "$stub")
  [ -z "$screenshots" ] || { mkdir -p "$screenshots" && screenshots=$(cd "$screenshots" && pwd); }
  [ -n "$work" ] || { echo "missing --work DIR" >&2; exit 1; }
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
  [ -z "$table" ] || table=$(absolute "$table")
  local w
  for w in $wines; do known_generation "$w" || { echo "unknown Wine generation $w ($(known_generations))" >&2; exit 1; }; done
}

# shellcheck source=scripts/xvfb.sh
. "$root/scripts/xvfb.sh"
xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi
}
start_display() {
  if [ -n "$display" ]; then
    export DISPLAY=$display
    return 0
  fi
  halvo_xvfb_start "$screen_size" || return 1
  xvfb_pid=$halvo_xvfb_pid
}

setup_prefix() {
  [ -f "$WINEPREFIX/.halvo-e2e-ready" ] && return 0
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$desktop_size" /f >/dev/null 2>&1 ||
    { echo "cannot set up the Wine prefix $WINEPREFIX" >&2; return 1; }
  wineserver -w
  touch "$WINEPREFIX/.halvo-e2e-ready"
}

# --- time limits ---------------------------------------------------------------

# Every case, and every cell of the matrix, has one time limit, larger than every wait inside
# it: a driver run, a screenshot and the wait for the program's end get what is left of it, so
# a case that hangs fails at its limit and no wait outlives the case. A case that needs longer
# calls case_limit with its own number of seconds as its first step.
default_case_seconds=120
case_started=0 case_seconds=0 case_deadline=0

begin_case() {
  case_started=$SECONDS
  case_limit "${1:-$default_case_seconds}"
}

case_limit() {
  case_seconds=$1
  case_deadline=$((case_started + case_seconds))
}

# What is left of the case's time, at least a second.
seconds_left() {
  local left=$((case_deadline - SECONDS))
  [ "$left" -gt 0 ] || left=1
  echo "$left"
}

# The case's time so far against its limit, for the line that ends it.
case_time() {
  local spent=$((SECONDS - case_started))
  local text="$spent s of $case_seconds s"
  # Past a third of the limit a busy or small machine may hit it: worth making faster.
  [ $((spent * 3)) -le "$case_seconds" ] || text="$text, more than a third of its limit"
  echo "$text"
}

# --- steps used by the cases -------------------------------------------------

case_name= dir= result= options_pid= report_count=0

# A fresh game folder: the sample, the stub game, nothing else. The folder is
# <work>/cases/<case> unless one is given.
prepare() {
  dir=${1:-$work/cases/$case_name}
  rm -rf "$dir"
  mkdir -p "$dir" "$work/cases"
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
  (cd "$dir" && timeout "$(seconds_left)" wine "$driver" "$report" "$@") >/dev/null 2>&1
  local rc=$?
  cat "$dir/$report" >>"$result" 2>/dev/null
  [ $rc -eq 0 ] || echo "driver exit code $rc" >>"$result"
}

# A screenshot of the dialog (the desktop cropped to the dialog's rectangle).
# Under a Wine other than wine8 the generation ends its name: screenshot-en-wine10.png.
shot() {
  [ -n "$screenshots" ] || return 0
  local name=$1
  [ "$wine_generation" = wine8 ] || name=${name%.png}-$wine_generation.png
  mkdir -p "$screenshots"
  (cd "$dir" && timeout "$(seconds_left)" wine "$driver" geometry.txt wait-dialog geometry=geometry.txt) >/dev/null 2>&1
  local crop
  crop=$(cat "$dir/geometry.txt" 2>/dev/null)
  # Without date chunks, so an unchanged dialog gives the same file.
  import -window root ${crop:+-crop "$crop"} +repage -define png:exclude-chunks=date,time \
    "$dir/screenshot.png" 2>/dev/null &&
    cp "$dir/screenshot.png" "$screenshots/$name"
}

# Waits for HalvoOptions.exe to end and notes its exit code.
finish() {
  local waited=0
  while kill -0 "$options_pid" 2>/dev/null && [ $waited -lt 300 ] && [ $SECONDS -lt $case_deadline ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$options_pid" 2>/dev/null; then
    echo "HalvoOptions.exe still running after $((waited / 10)) s" >>"$result"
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

# Whether a file other than cfg\game.cfg (a second name, a link's target) holds the save of
# e2e/expected/save.game.cfg; the result names it by the label given.
holds_save() {
  if cmp -s "$1" "$here/expected/save.game.cfg"; then echo "$2 holds the save" >>"$result"
  else echo "$2 DIFFERS" >>"$result"; fi
}

# Whether cfg\game.cfg is still a symbolic link after the save.
cfg_still_a_link() {
  if [ -L "$dir/cfg/game.cfg" ]; then echo "cfg\\game.cfg still a link" >>"$result"
  else echo "cfg\\game.cfg NO LONGER a link" >>"$result"; fi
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

# The sample lacks DisableVideos here, so the save also appends a key.
without_disable_videos() {
  sed -i '/^DisableVideos/d' "$dir/cfg/game.cfg"
  cp "$dir/cfg/game.cfg" "$work/cases/$case_name.original.cfg"
}

english=(LC_ALL=en_US.UTF-8)
german=(LC_ALL=de_DE.UTF-8)
