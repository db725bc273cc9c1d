#!/usr/bin/env bash
# Kills a save loop at random moments, again and again, and checks after each kill that
# cfg\game.cfg holds exactly one of the two versions the loop writes; at the end one more save
# must succeed. Natively the loop is killed with SIGKILL; under Wine (a runner after --) the
# Windows process is killed the same way, which ends it as TerminateProcess does.
#
#   crash_saves.sh --program <save_loop> --sample <sample folder> --work <folder>
#                  [--rounds N] [-- <command that runs a Windows program>...]
set -uo pipefail

rounds=300
runner=()
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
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

# The loop needs a moment to start (much longer under Wine); kills land from then on, before,
# during and after the steps of a save.
if [ ${#runner[@]} -gt 0 ]; then start_ms=150; spread_ms=400; else start_ms=2; spread_ms=40; fi

declare -A seen=([A]=0 [B]=0)
for ((round = 1; round <= rounds; round++)); do
  start loop 2>/dev/null
  pid=$!
  delay=$((start_ms + RANDOM % spread_ms))
  sleep "$(printf '0.%03d' "$delay")"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if cmp -s "$work/cfg/game.cfg" "$work/expected/A.cfg"; then
    seen[A]=$((seen[A] + 1))
  elif cmp -s "$work/cfg/game.cfg" "$work/expected/B.cfg"; then
    seen[B]=$((seen[B] + 1))
  else
    echo "crash_saves.sh: round $round (killed after ${delay} ms): cfg\\game.cfg is neither version" >&2
    cp "$work/cfg/game.cfg" "$work/broken.cfg"
    exit 1
  fi
done

before=$(cmp -s "$work/cfg/game.cfg" "$work/expected/A.cfg" && echo A || echo B)
after=$([ "$before" = A ] && echo B || echo A)
run once || { echo "crash_saves.sh: the save after the kills failed" >&2; exit 1; }
cmp -s "$work/cfg/game.cfg" "$work/expected/$after.cfg" ||
  { echo "crash_saves.sh: the save after the kills wrote something else" >&2; exit 1; }

left=$(find "$work/cfg" -name '*.tmp' | wc -l)
echo "crash_saves.sh: $rounds kills: version A $((seen[A])) times, B $((seen[B])) times;" \
  "$left temporary files left by cut-short saves; the next save succeeded"
# Both versions must have been seen, or the kills all landed before the first save.
[ "${seen[A]}" -gt 0 ] && [ "${seen[B]}" -gt 0 ]
