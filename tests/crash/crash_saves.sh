#!/usr/bin/env bash
# Kills a save loop at random moments, again and again, and checks after each kill that
# cfg\game.cfg holds exactly one of the two versions the loop writes; at the end one more save
# must succeed. Natively the loop is killed with SIGKILL; under Wine (a runner after --) the
# Windows process is killed the same way, which ends it as TerminateProcess does.
#
# With --hard-link the file has a second name, so every save writes into the file itself; after
# each kill one load runs first, which must undo a save cut short: then the file holds one
# version, no kept copy (*.old) is left, and a file that held a mix before the load has that mix
# kept beside it (*.mixed). --before leaves the load out and only counts what the kills left
# (the figure of a save without that undoing).
#
#   crash_saves.sh --program <save_loop> --sample <sample folder> --work <folder>
#                  [--rounds N] [--hard-link [--before]] [-- <command that runs a Windows program>...]
set -uo pipefail

rounds=300
runner=()
hard_link=0
before=0
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --hard-link) hard_link=1; shift ;;
    --before) before=1; shift ;;
    --) shift; runner=("$@"); break ;;
    *) echo "crash_saves.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

rm -rf "$work"
mkdir -p "$work/expected"
cp -r "$sample/cfg" "$work/cfg"
run() { "${runner[@]}" "$program" "$work" "$@"; }
# In a subshell of its own that becomes the program, so that $! is the program itself.
start() { (exec "${runner[@]}" "$program" "$work" "$@") & }

run prepare || { echo "crash_saves.sh: prepare failed" >&2; exit 1; }
[ "$hard_link" = 1 ] && ln "$work/cfg/game.cfg" "$work/cfg/backup.cfg"

# The loop needs a moment to start (much longer under Wine); kills land from then on, before,
# during and after the steps of a save.
if [ ${#runner[@]} -gt 0 ]; then start_ms=150; spread_ms=400; else start_ms=2; spread_ms=40; fi

version_of() {
  if cmp -s "$1" "$work/expected/A.cfg"; then echo A
  elif cmp -s "$1" "$work/expected/B.cfg"; then echo B
  else echo neither; fi
}
mixes() { find "$work/cfg" -name '*.mixed' | wc -l; }

declare -A seen=([A]=0 [B]=0 [neither]=0)
restored=0
for ((round = 1; round <= rounds; round++)); do
  start loop 2>/dev/null
  pid=$!
  delay=$((start_ms + RANDOM % spread_ms))
  sleep "$(printf '0.%03d' "$delay")"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  left=$(version_of "$work/cfg/game.cfg")
  if [ "$before" = 1 ]; then
    seen[$left]=$((seen[$left] + 1))
    [ "$left" = neither ] && cp "$work/cfg/game.cfg" "$work/cfg/game.cfg.before-$round.mixed"
    # The next round starts from a whole file, as the loop's own load needs one.
    [ "$left" = neither ] && cat "$work/expected/A.cfg" >"$work/cfg/game.cfg"
    find "$work/cfg" -name '*.old' -delete
    continue
  fi
  if [ "$hard_link" = 1 ]; then
    [ "$left" = neither ] && cp "$work/cfg/game.cfg" "$work/left.cfg"
    mixes_before=$(mixes)
    run load 2>/dev/null || { echo "crash_saves.sh: round $round: the load after the kill failed" >&2; exit 1; }
    if [ "$left" = neither ]; then
      restored=$((restored + 1))
      kept=$(find "$work/cfg" -name '*.mixed' -newer "$work/left.cfg" -o -name '*.mixed' -cnewer "$work/left.cfg" | head -1)
      if [ "$(mixes)" -le "$mixes_before" ] || ! cmp -s "$kept" "$work/left.cfg"; then
        echo "crash_saves.sh: round $round: the mix the kill left is not kept beside the file" >&2
        exit 1
      fi
    fi
    old_left=$(find "$work/cfg" -name '*.old' | wc -l)
    [ "$old_left" = 0 ] || { echo "crash_saves.sh: round $round: $old_left kept copies left after the load" >&2; exit 1; }
    cmp -s "$work/cfg/game.cfg" "$work/cfg/backup.cfg" ||
      { echo "crash_saves.sh: round $round: the two names differ" >&2; exit 1; }
  fi
  got=$(version_of "$work/cfg/game.cfg")
  if [ "$got" = neither ]; then
    echo "crash_saves.sh: round $round (killed after ${delay} ms): cfg\\game.cfg is neither version" >&2
    cp "$work/cfg/game.cfg" "$work/broken.cfg"
    exit 1
  fi
  seen[$got]=$((seen[$got] + 1))
done

if [ "$before" = 1 ]; then
  echo "crash_saves.sh: $rounds kills without the undoing load: version A ${seen[A]} times," \
    "B ${seen[B]} times, neither ${seen[neither]} times"
  exit 0
fi

was=$(version_of "$work/cfg/game.cfg")
after=$([ "$was" = A ] && echo B || echo A)
run once || { echo "crash_saves.sh: the save after the kills failed" >&2; exit 1; }
cmp -s "$work/cfg/game.cfg" "$work/expected/$after.cfg" ||
  { echo "crash_saves.sh: the save after the kills wrote something else" >&2; exit 1; }

left=$(find "$work/cfg" -name '*.tmp' | wc -l)
how="the rename"
[ "$hard_link" = 1 ] && how="saves in place: $restored mixes undone and kept,"
echo "crash_saves.sh: $rounds kills ($how): version A $((seen[A])) times, B $((seen[B])) times;" \
  "$left temporary files left by cut-short saves; the next save succeeded"
# Both versions must have been seen, or the kills all landed before the first save.
[ "${seen[A]}" -gt 0 ] && [ "${seen[B]}" -gt 0 ]
