#!/usr/bin/env bash
# The release check of the test command (scripts/test.sh): two builds of HalvoOptions.exe in
# different folders give the same bytes; a build signed with a throw-away certificate verifies,
# and the program of its archive opens the dialog under Wine. Runs after the windows stage: the
# end-to-end cases reuse its driver, stub game and Wine prefix (build/windows/e2e).
# HALVO_MATRIX=full runs those cases under Wine 10 as well.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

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

release
