#!/usr/bin/env bash
# Makes what a studio ships, from a fresh build of the release preset:
#   dist/HalvoOptions-<version>-win32.zip    HalvoOptions.exe (stripped; signed when a certificate
#                                            is given), ReadMe.txt for players, and licences/ with
#                                            the licence texts of what is linked into the program
#   dist/HalvoOptions-<version>-win32.debug  the program's debugging information, for crash analysis
#                                            (the program names it in its .gnu_debuglink section)
#   dist/SHA256SUMS                          the SHA-256 of both
# The build is reproducible: the same commit gives the same unsigned program and the same archive
# of it, wherever and whenever it is built (the commit's time stands in the header and the archive).
#
# Usage: scripts/release.sh [--allow-dirty] [--build-dir DIR] [--dist DIR] [--cert FILE --key FILE]
#   --allow-dirty  build even though the work tree has changes that are not committed
#   --build-dir    the build folder, made afresh (build/release)
#   --dist         where the archive goes (dist)
#   --cert, --key  sign the program with Authenticode: the certificate (chain) and its private key,
#                  PEM or DER; or HALVO_SIGN_CERT and HALVO_SIGN_KEY. A key with a password takes it
#                  from HALVO_SIGN_PASSWORD, which reaches osslsigncode on its standard input only.
#                  The signature is verified against HALVO_SIGN_CAFILE, or the system's CA list.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

usage() {
  sed -n '/^# Usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

allow_dirty=no
build=$root/build/release
dist=$root/dist
cert=${HALVO_SIGN_CERT:-}
key=${HALVO_SIGN_KEY:-}
# Out of the environment, so that neither the build nor osslsigncode's environment holds it.
password=${HALVO_SIGN_PASSWORD:-}
unset HALVO_SIGN_PASSWORD
while [ $# -gt 0 ]; do
  case $1 in
    --allow-dirty) allow_dirty=yes; shift ;;
    --build-dir) [ $# -ge 2 ] || usage; build=$2; shift 2 ;;
    --dist) [ $# -ge 2 ] || usage; dist=$2; shift 2 ;;
    --cert) [ $# -ge 2 ] || usage; cert=$2; shift 2 ;;
    --key) [ $# -ge 2 ] || usage; key=$2; shift 2 ;;
    *) usage ;;
  esac
done
if { [ -n "$cert" ] && [ -z "$key" ]; } || { [ -z "$cert" ] && [ -n "$key" ]; }; then
  echo "release.sh: signing needs both a certificate and a key" >&2
  exit 2
fi
for f in "$cert" "$key"; do
  [ -z "$f" ] || [ -r "$f" ] || { echo "release.sh: cannot read $f" >&2; exit 2; }
done

if [ "$allow_dirty" = no ] && [ -n "$(git status --porcelain)" ]; then
  echo "release.sh: the work tree has changes that are not committed (git status);" >&2
  echo "commit them, or pass --allow-dirty for an archive that no commit describes" >&2
  exit 2
fi

# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
jobs=$(halvo_jobs)
export TZ=UTC LC_ALL=C
commit_time=$(git log -1 --format=%ct)
# The build stamps no time of its own (cmake/Reproducible.cmake): it runs without
# SOURCE_DATE_EPOCH, which binutils' linker would otherwise write into the header.
unset SOURCE_DATE_EPOCH

# Absolute, since the packing below works inside the build folder.
mkdir -p "$build" "$dist"
build=$(cd "$build" && pwd) dist=$(cd "$dist" && pwd)
rm -rf "$build"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target HalvoOptions
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "release.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=HalvoOptions-$version-win32

# objcopy stamps the commit's time into the stripped program's header, zip into the archive.
export SOURCE_DATE_EPOCH=$commit_time

# The debugging information goes beside the program, which names it for debuggers.
package=$build/package
stage=$package/$name
mkdir -p "$stage/licences"
objcopy=i686-w64-mingw32-objcopy
$objcopy --only-keep-debug "$build/app/HalvoOptions.exe" "$package/$name.debug"
# The stripped, unsigned program stays in the package folder: it is the reproducible one.
unsigned=$package/HalvoOptions.exe
(cd "$package" && $objcopy --strip-all --add-gnu-debuglink="$name.debug" \
  "$build/app/HalvoOptions.exe" "$unsigned")

if [ -z "$cert" ]; then
  cp "$unsigned" "$stage/HalvoOptions.exe"
else
  signed=$package/HalvoOptions.signed.exe
  sign=(osslsigncode sign -certs "$cert" -key "$key" -h sha256 -n "Halvo Options"
        -in "$unsigned" -out "$signed")
  if [ -n "$password" ]; then
    # printf is a builtin: the password shows in no process's command line.
    printf '%s' "$password" | "${sign[@]}" -readpass /dev/stdin >/dev/null
  else
    "${sign[@]}" </dev/null >/dev/null
  fi
  verify=(osslsigncode verify -in "$signed")
  [ -z "${HALVO_SIGN_CAFILE:-}" ] || verify+=(-CAfile "$HALVO_SIGN_CAFILE")
  "${verify[@]}" >"$package/verify.txt" 2>&1 ||
    { cat "$package/verify.txt" >&2; echo "release.sh: the signature does not verify" >&2; exit 1; }
  mv "$signed" "$stage/HalvoOptions.exe"
  echo "signed and verified: $(grep -m1 'Subject:' "$package/verify.txt" | sed 's/^[[:space:]]*//')"
fi

# Windows line ends for the texts that players open with Notepad.
to_crlf() { sed 's/\r$//; s/$/\r/'; }
sed "s/@VERSION@/$version/g" resources/release/ReadMe.txt | to_crlf >"$stage/ReadMe.txt"
to_crlf </usr/share/doc/mingw-w64-i686-dev/copyright >"$stage/licences/mingw-w64-runtime-and-winpthreads.txt"
to_crlf </usr/share/doc/gcc-mingw-w64-i686-posix-runtime/copyright >"$stage/licences/gcc-runtime-libraries.txt"
to_crlf </usr/share/doc/lzma-dev/copyright >"$stage/licences/lzma-sdk.txt"

# Fixed times, order and attributes: the archive of an unsigned program is reproducible too.
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$dist/$name.zip" "$dist/$name.debug" "$dist/SHA256SUMS"
(cd "$package" && find "$name" -type f | sort | zip -q -X -D "$dist/$name.zip" -@)
cp "$package/$name.debug" "$dist/"
(cd "$dist" && sha256sum "$name.zip" "$name.debug" >SHA256SUMS)
echo "release $version in $dist:"
(cd "$dist" && cat SHA256SUMS)
