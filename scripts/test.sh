#!/usr/bin/env bash
# Builds both targets and runs every test:
#   1. native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer,
#   2. Windows unit tests under Wine, and the end-to-end tests of HalvoOptions.exe
#      in a Wine virtual desktop on Xvfb with the short form of the compatibility
#      matrix (--full-matrix: every cell of e2e/run_matrix.sh), each cell under
#      the host's Wine 8, the Wine 10 of the Debian 13 root, and that Wine 10
#      with DXVK's Direct3D 9,
#   3. with --full-matrix, the Windows unit tests and end-to-end cases again
#      under Wine 10,
#   4. the release check (scripts/release-check.sh): release builds under different umasks,
#      time zones, locales and folders give the same archive, .debug and SHA256SUMS; a
#      build signed with a key on a SoftHSM token and time-stamped verifies, and the
#      program of its archive opens the dialog under Wine,
#   5. a short run of every fuzz target,
#   6. the C++ sources checked against .clang-format,
#   7. the Wine 10 root as it was before the run.
# Installs missing packages first. Each stage prints its time as it ends; exits non-zero
# when any stage fails.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

for arg in "$@"; do
  case $arg in
    --full-matrix) export HALVO_MATRIX=full ;;
    *) echo "usage: scripts/test.sh [--full-matrix]" >&2; exit 1 ;;
  esac
done

scripts/install-deps.sh --wine10-root || exit 1
# shellcheck source=scripts/wine-env.sh
. scripts/wine-env.sh
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
job_count=$(halvo_jobs) || exit 1

failed=()
passed=()
# Each stage says when it starts and, with its time, when it ends.
stage() {
  local name=$1; shift
  local started=$SECONDS
  echo "=== $name"
  if "$@"; then
    passed+=("$name")
    echo "=== $name passed in $((SECONDS - started)) s"
  else
    failed+=("$name")
    echo "=== $name FAILED after $((SECONDS - started)) s"
  fi
}

native() {
  cmake --preset native >/dev/null && cmake --build --preset native -j "$job_count" &&
    ctest --preset native --parallel "$job_count"
}

# The windows preset's tests under the Wine that wine-env.sh chose: the unit tests side by
# side, then the end-to-end tests, which run one at a time, verbosely, so that each case's line
# shows as the case ends rather than when the whole run does. --no-matrix leaves out the
# compatibility matrix.
windows_tests() {
  local end_to_end=(-R '^e2e')
  [ "${1:-}" != --no-matrix ] || end_to_end+=(-E '^e2e_matrix$')
  halvo_wine_start || return 1
  local rc=0
  ctest --preset windows --parallel "$job_count" -E '^e2e' || rc=1
  ctest --preset windows --verbose "${end_to_end[@]}" || rc=1
  halvo_wine_stop
  return $rc
}

# Builds the windows preset and runs its tests, then prints the matrix's outcome per
# cell, with the Wine generation and version of each (and DXVK's under wine10-dxvk).
windows() {
  cmake --preset windows >/dev/null && cmake --build --preset windows -j "$job_count" || return 1
  rm -f build/windows/e2e/matrix/summary.txt
  windows_tests
  local rc=$?
  echo "--- compatibility matrix"
  cat build/windows/e2e/matrix/summary.txt 2>/dev/null || echo "(no summary: the matrix did not run)"
  return $rc
}

# The matrix has run under every generation in the windows stage.
windows_wine10() {
  (
    export HALVO_WINE=wine10
    unset HALVO_WINEPREFIX
    # shellcheck source=scripts/wine-env.sh
    . scripts/wine-env.sh
    windows_tests --no-matrix
  )
}

# The release check has a script of its own.
release() {
  scripts/release-check.sh
}

# Every path of the Wine 10 root with its type, mode, size and time: a run must leave the
# shared root as it was made (its runs write only to the folders bound into it).
wine10_root_listing() {
  local dir=${HALVO_WINE10_ROOT:-/var/cache/halvo/wine10-root}
  find "$dir" -xdev -printf '%y %m %s %T@ %p\n' 2>/dev/null | LC_ALL=C sort
}

wine10_root_kept() {
  local after
  after=$(wine10_root_listing)
  [ "$after" = "$wine10_root_before" ] && return 0
  echo "the test run changed the Wine 10 root:"
  diff <(echo "$wine10_root_before") <(echo "$after") | head -20
  return 1
}

fuzz() {
  [ -x fuzz/run.sh ] || return 0
  fuzz/run.sh --short
}

# Every tracked C++ source as .clang-format writes it (reformat with clang-format -i).
format() {
  git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run --Werror
}

wine10_root_before=$(wine10_root_listing)
stage native native
stage windows windows
[ "${HALVO_MATRIX:-}" != full ] || stage windows-wine10 windows_wine10
stage release release
stage fuzz fuzz
stage format format
stage wine10-root wine10_root_kept

echo
echo "passed: ${passed[*]:-none}"
[ ${#failed[@]} -eq 0 ] || { echo "FAILED: ${failed[*]}"; exit 1; }
echo "stages: ${#passed[@]} passed, 0 failed"
