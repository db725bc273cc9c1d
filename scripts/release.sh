#!/usr/bin/env bash
# Makes what a studio ships, from a fresh build of the release preset (docs/RELEASE.md):
#   dist/HalvoOptions-<version>-win32.zip    HalvoOptions.exe (stripped; signed when a certificate
#                                            is given), ReadMe.txt for players, BUILD-INFO.txt
#                                            (the commit and the tools that built it), and
#                                            licences/ with the licence texts of what is linked in
#   dist/HalvoOptions-<version>-win32.debug  the program's debugging information, for crash analysis
#                                            (the program names it, and both carry one build id)
#   dist/SHA256SUMS                          the SHA-256 of both
# The build is reproducible: the same commit gives the same unsigned program, archive and .debug
# wherever, whenever and by whomever it is built (umask, locale, time zone, job count, folder).
#
# Usage: scripts/release.sh [options] [signing options]
#   --allow-dirty  build even though the work tree has changes that are not committed (the
#                  program then names its commit and "modified" in its log and version resource)
#   --require-tag  refuse a commit that the tag v<version> does not name
#   --build-dir D  the build folder (build/release): emptied first, so it must be new, empty, or
#                  one this script made before; never the checkout, a folder above it, $HOME or /
#   --dist D       where the archive goes (dist)
#   -D NAME=VALUE  a CMake cache variable for the build, say -D "HALVO_COMPANY=Studio Ltd"
#   Signing (scripts/sign.sh --help): --cert, --key, --pkcs11-module, --password-fd, --timestamp,
#   --ca-file, --tsa-ca-file, --crl-file, --offline; HALVO_SIGN_CERT and HALVO_SIGN_KEY give the
#   certificate and key, HALVO_SIGN_PASSWORD_FILE a file with the password.
# Exit codes: 0 made, 1 the build, packing or signing failed, 2 refused (options, tree, folder).
set -euo pipefail

usage() {
  sed -n '/^# Usage:/,/^# Exit codes/p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
refuse() {
  echo "release.sh: $*" >&2
  exit 2
}

# Paths given relative to where the script was started from, made absolute before it moves
# to the checkout; PKCS#11 URIs and names of libraries the loader finds stay as they are.
absolute() {
  case $1 in
    /* | pkcs11:*) printf '%s' "$1" ;;
    *) if [ -n "$2" ] || [ -e "$1" ]; then printf '%s' "$PWD/$1"; else printf '%s' "$1"; fi ;;
  esac
}

allow_dirty=no
require_tag=no
build=''
dist=''
defines=()
signing=()
while [ $# -gt 0 ]; do
  case $1 in
    --allow-dirty) allow_dirty=yes; shift ;;
    --require-tag) require_tag=yes; shift ;;
    --offline) signing+=("$1"); shift ;;
    --build-dir) [ $# -ge 2 ] || usage; build=$(absolute "$2" folder); shift 2 ;;
    --dist) [ $# -ge 2 ] || usage; dist=$(absolute "$2" folder); shift 2 ;;
    -D) [ $# -ge 2 ] || usage; defines+=("-D$2"); shift 2 ;;
    --password-fd | --timestamp) [ $# -ge 2 ] || usage; signing+=("$1" "$2"); shift 2 ;;
    --cert | --key | --pkcs11-module | --ca-file | --tsa-ca-file | --crl-file)
      [ $# -ge 2 ] || usage; signing+=("$1" "$(absolute "$2" '')"); shift 2 ;;
    *) usage ;;
  esac
done
for variable in HALVO_SIGN_CERT HALVO_SIGN_KEY HALVO_SIGN_CAFILE HALVO_SIGN_PASSWORD_FILE; do
  [ -z "${!variable:-}" ] || export "$variable=$(absolute "${!variable}" '')"
done
cd "$(dirname "$0")/.."
root=$(pwd -P)
build=${build:-$root/build/release}
dist=${dist:-$root/dist}
signed=no
if [ ${#signing[@]} -gt 0 ] || [ -n "${HALVO_SIGN_CERT:-}${HALVO_SIGN_KEY:-}" ]; then
  signed=yes
  scripts/sign.sh "${signing[@]}" --check || exit 2
fi

# shellcheck source=scripts/release-folders.sh
. scripts/release-folders.sh
build=$(release_build_folder "$build" "$root") || exit 2

if [ "$allow_dirty" = no ] && [ -n "$(git status --porcelain)" ]; then
  refuse "the work tree has changes that are not committed (git status);" \
    "commit them, or pass --allow-dirty for an archive that no commit describes"
fi
version=$(sed -n 's/^project(HalvoOptions VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release.sh: no project version in CMakeLists.txt" >&2; exit 1; }
if [ "$require_tag" = yes ] &&
  [ "$(git rev-parse -q --verify "refs/tags/v$version^{commit}" || true)" != "$(git rev-parse HEAD)" ]; then
  refuse "--require-tag: the tag v$version does not name this commit ($(git rev-parse --short=12 HEAD));" \
    "tag it (git tag -a v$version) or change the version in CMakeLists.txt"
fi

# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
jobs=$(halvo_jobs)
# Whatever the caller's settings: the archive's times are local times in zip's format, and the
# order of its files is sort's.
export TZ=UTC LC_ALL=C
commit=$(git rev-parse HEAD)
commit_time=$(git log -1 --format=%ct)
# The build stamps no time of its own (cmake/Reproducible.cmake): it runs without
# SOURCE_DATE_EPOCH, which binutils' linker would otherwise write into the header.
unset SOURCE_DATE_EPOCH

release_empty_build_folder "$build"
mkdir -p "$dist"
dist=$(cd "$dist" && pwd -P)
cmake --preset release -B "$build" "${defines[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target HalvoOptions
built_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$built_version" = "$version" ] ||
  { echo "release.sh: CMake built version '$built_version', CMakeLists.txt says '$version'" >&2; exit 1; }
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
build_id=$(i686-w64-mingw32-objdump -p "$unsigned" | sed -n 's/^(format RSDS signature \([0-9a-f]*\) .*/\1/p')
[ -n "$build_id" ] || { echo "release.sh: $unsigned has no build id (link with --build-id)" >&2; exit 1; }

if [ "$signed" = no ]; then
  cp "$unsigned" "$stage/HalvoOptions.exe"
else
  scripts/sign.sh "${signing[@]}" --report "$package/verify.txt" \
    --in "$unsigned" --out "$package/HalvoOptions.signed.exe" || exit 1
  mv "$package/HalvoOptions.signed.exe" "$stage/HalvoOptions.exe"
fi

# shellcheck source=scripts/release-texts.sh
. scripts/release-texts.sh
release_texts "$stage" "$version" "$commit" "$build_id" "$build/resources/version/resources/BuildMark.h"

# Fixed modes, times and order: the archive does not depend on the umask, the clock or the
# file system. -X leaves out the owner and the extra time fields, -D the folder entries.
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/HalvoOptions.exe"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$dist/$name.zip" "$dist/$name.debug" "$dist/SHA256SUMS"
(cd "$package" && find "$name" -type f | sort | zip -q -X -D "$dist/$name.zip" -@)
cp "$package/$name.debug" "$dist/"
(cd "$dist" && sha256sum "$name.zip" "$name.debug" >SHA256SUMS)
echo "release $version of commit $commit in $dist (build id $build_id):"
(cd "$dist" && cat SHA256SUMS)
