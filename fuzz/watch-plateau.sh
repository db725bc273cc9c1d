#!/usr/bin/env bash
# Follows one running libFuzzer target's log and stops the target (SIGINT, so
# libFuzzer still prints its final statistics) once its coverage ("cov:" of the
# status lines) has not grown for PLATEAU seconds. Called by fuzz/run.sh.
#
#   fuzz/watch-plateau.sh PID LOG PLATEAU CURVE SUMMARY
#
# CURVE gets one line per coverage growth: seconds since the start, executions,
# cov, ft, corpus units. SUMMARY gets key=value lines: how the run ended
# ("plateau" when stopped here, "ended" when the target stopped by itself),
# the final coverage and the seconds of its last growth.
set -uo pipefail
pid=$1 log=$2 plateau=$3 curve=$4 summary=$5

start=$(date +%s)
best=-1
last=$start
execs=0
reason=ended
printf '# seconds\texecutions\tcov\tft\tcorpus\n' >"$curve"
status='^#([0-9]+).* cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+)/'
while kill -0 "$pid" 2>/dev/null; do
  # The timeout keeps the plateau check going while the target prints nothing.
  IFS= read -r -t 10 line
  got=$?
  # 1: the log ended (tail stops with the target, which may stay a zombie until run.sh waits).
  [ $got -eq 1 ] && break
  if [ $got -eq 0 ]; then
    if [[ $line =~ $status ]]; then
      execs=${BASH_REMATCH[1]}
      cov=${BASH_REMATCH[2]}
      if [ "$cov" -gt "$best" ]; then
        best=$cov
        last=$(date +%s)
        printf '%s\t%s\t%s\t%s\t%s\n' $((last - start)) "$execs" "$cov" \
          "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}" >>"$curve"
      fi
    fi
  fi
  now=$(date +%s)
  if [ "$best" -ge 0 ] && [ $((now - last)) -ge "$plateau" ]; then
    reason=plateau
    kill -INT "$pid" 2>/dev/null
    break
  fi
done < <(tail -n +1 -F --pid="$pid" "$log" 2>/dev/null)

{
  echo "reason=$reason"
  echo "cov=$best"
  echo "last_growth_seconds=$((last - start))"
  echo "watched_seconds=$(($(date +%s) - start))"
  echo "executions_seen=$execs"
} >"$summary"
