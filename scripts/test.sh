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
#   4. the release (scripts/release.sh): two builds of HalvoOptions.exe in different folders
#      give the same bytes; a build signed with a throw-away certificate verifies, and the
#      program of its archive opens the dialog under Wine,
#   5. a short run of every fuzz target,
#   6. the C++ sources checked against .clang-format.
# Installs missing packages first. Exits non-zero when any stage fails.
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

# Only the program's target is built, twice; the end-to-end cases reuse the windows stage's
# driver, stub game and Wine prefix.
release() {
  local dir=$root/build/release-check
  rm -rf "$dir"
  mkdir -p "$dir"
  # A dirty tree is refused before anything is built: a clone of the last commit with this
  # release.sh and a file that is not committed.
  git clone -q --shared "$root" "$dir/checkout" && cp scripts/release.sh "$dir/checkout/scripts/" &&
    touch "$dir/checkout/stray.txt" || return 1
  "$dir/checkout/scripts/release.sh" --dist "$dir/checkout/dist" >"$dir/refused.txt" 2>&1
  local rc=$?
  if [ $rc -ne 2 ] || [ -e "$dir/checkout/dist/SHA256SUMS" ]; then
    echo "release.sh on a dirty tree: exit code $rc, not a refusal"; cat "$dir/refused.txt"; return 1
  fi

  # The throw-away certificate, its key encrypted with a password of this run only.
  local password
  password=$(openssl rand -hex 16)
  HALVO_SIGN_PASSWORD=$password openssl req -x509 -newkey rsa:2048 -sha256 -days 2 \
    -subj "/CN=Halvo Options throw-away test certificate" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$dir/key.pem" -out "$dir/certificate.pem" -passout env:HALVO_SIGN_PASSWORD \
    >"$dir/openssl.txt" 2>&1 || { cat "$dir/openssl.txt"; return 1; }

  scripts/release.sh --allow-dirty --build-dir "$dir/first" --dist "$dir/dist-unsigned" \
    >"$dir/first.txt" 2>&1 || { tail -20 "$dir/first.txt"; return 1; }
  HALVO_SIGN_PASSWORD=$password HALVO_SIGN_CAFILE=$dir/certificate.pem \
    scripts/release.sh --allow-dirty --build-dir "$dir/second-build-folder" --dist "$dir/dist-signed" \
    --cert "$dir/certificate.pem" --key "$dir/key.pem" >"$dir/second.txt" 2>&1 ||
    { tail -20 "$dir/second.txt"; return 1; }

  local file ok=yes
  for file in app/HalvoOptions.exe package/HalvoOptions.exe; do
    local sums
    sums=$(sha256sum "$dir/first/$file" "$dir/second-build-folder/$file" | cut -d' ' -f1 | sort -u | wc -l)
    if [ "$sums" = 1 ]; then echo "reproducible: $file $(sha256sum "$dir/first/$file" | cut -c1-16)"
    else echo "NOT reproducible: $file differs between the two builds"; ok=no; fi
  done

  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/first/CMakeCache.txt")
  (cd "$dir/dist-signed" && sha256sum --quiet -c SHA256SUMS) || { echo "SHA256SUMS does not match"; ok=no; }
  unzip -q "$dir/dist-signed/HalvoOptions-$version-win32.zip" -d "$dir/unpacked" || return 1
  local program=$dir/unpacked/HalvoOptions-$version-win32/HalvoOptions.exe
  if osslsigncode verify -CAfile "$dir/certificate.pem" -in "$program" >"$dir/verify.txt" 2>&1; then
    echo "signature verifies: $program"
  else
    echo "the signature of the archive's program does NOT verify"; cat "$dir/verify.txt"; ok=no
  fi
  if osslsigncode verify -CAfile "$dir/certificate.pem" -in "$dir/first/package/HalvoOptions.exe" >/dev/null 2>&1; then
    echo "the unsigned program verifies: the check proves nothing"; ok=no
  fi
  # The signed program is the reproducible one plus its signature: the first build, signed the
  # same way, has the same Authenticode digest.
  printf '%s' "$password" | osslsigncode sign -certs "$dir/certificate.pem" -key "$dir/key.pem" -readpass /dev/stdin \
    -h sha256 -in "$dir/first/package/HalvoOptions.exe" -out "$dir/first-signed.exe" >/dev/null || ok=no
  local digests
  digests=$(for file in "$program" "$dir/first-signed.exe"; do
    osslsigncode verify -CAfile "$dir/certificate.pem" -in "$file" 2>/dev/null | grep 'Current message digest'
  done | sort -u | wc -l)
  if [ "$digests" = 1 ]; then echo "signed program: the Authenticode digest of the unsigned build"
  else echo "the signed program's digest differs from the unsigned build's"; ok=no; fi

  # The signed program opens the dialog, and names its version in the log's first line; under
  # Wine 10 as well with the full matrix.
  local generation generations=wine8 prefix first_line
  [ "${HALVO_MATRIX:-}" != full ] || generations="wine8 wine10"
  for generation in $generations; do
    prefix=$root/build/windows/e2e/work/wineprefix
    [ "$generation" = wine8 ] || prefix=$prefix-$generation
    HALVO_E2E_PREFIX=$prefix e2e/run_e2e.sh --wine "$generation" --options "$program" \
      --driver build/windows/e2e/HalvoDriver.exe --stub build/windows/e2e/Halvo.exe \
      --work "$dir/e2e" english no_d3dx9_30 || ok=no
    first_line=$(head -n1 "$dir/e2e/cases/no_d3dx9_30/logfile.txt" 2>/dev/null | tr -d '\r')
    if [ "$first_line" = "Halvo Options $version" ]; then echo "log session line: $first_line"
    else echo "the log's first line is \"$first_line\", not \"Halvo Options $version\""; ok=no; fi
  done
  [ $ok = yes ]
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
