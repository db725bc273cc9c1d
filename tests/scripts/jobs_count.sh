#!/usr/bin/env bash
# The job count of the scripts: nproc without HALVO_JOBS (or with it empty), the number it names,
# and a refusal with a message for anything that is not a number above 0.
set -uo pipefail
. "$(dirname "$0")/../../scripts/jobs.sh"

failures=0
expect() {
  local setting=$1 wanted=$2 got
  if [ "$setting" = "<unset>" ]; then got=$(unset HALVO_JOBS; halvo_jobs 2>/dev/null) || got="<refused>"
  else got=$(HALVO_JOBS=$setting halvo_jobs 2>/dev/null) || got="<refused>"; fi
  if [ "$got" != "$wanted" ]; then
    echo "HALVO_JOBS=$setting: got $got, expected $wanted" >&2
    failures=$((failures + 1))
  fi
}
expect "<unset>" "$(nproc)"
expect "" "$(nproc)"
expect 4 4
expect 12 12
for refused in 0 00 07 -1 x 4x ' 4'; do expect "$refused" "<refused>"; done
[ $failures -eq 0 ] && echo "jobs_count.sh: every setting answered as it should"
[ $failures -eq 0 ]
