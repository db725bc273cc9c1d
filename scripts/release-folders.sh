# shellcheck shell=bash
# Sourced by scripts/release.sh: the build folder it empties, and the proof that it may.
#
# The release builds afresh, so it removes everything in its build folder first. It takes only
# a folder it cannot harm: one that does not exist yet, an empty one, or one it made before,
# which holds the marker file below. Whatever else holds files (a checkout, build/ with other
# trees, a home folder) is refused, and so are the checkout, any folder above it, $HOME and /
# themselves, marker or not.

release_build_marker=.halvo-release-build

release_refuse_folder() {
  echo "release.sh: --build-dir $1: $2; nothing was removed." >&2
  echo "The build folder must be new, empty, or one that release.sh made (it holds $release_build_marker)." >&2
}

# release_build_folder FOLDER CHECKOUT: prints FOLDER as an absolute path without links, or
# says why it is refused and fails, having touched nothing.
release_build_folder() {
  local given=$1 checkout=$2 path home
  path=$(realpath -m -- "$given")
  home=$(realpath -m -- "${HOME:-/}")
  if [ "$path" = / ]; then release_refuse_folder "$given" "it is the root folder"; return 1; fi
  if [ "$path" = "$home" ]; then release_refuse_folder "$given" "it is the home folder"; return 1; fi
  case $checkout/ in
    "$path"/*) release_refuse_folder "$given" "it holds this checkout ($checkout)"; return 1 ;;
  esac
  if [ -e "$path" ] || [ -L "$path" ]; then
    [ -d "$path" ] || { release_refuse_folder "$given" "it is not a folder"; return 1; }
    if [ -n "$(ls -A -- "$path")" ] && [ ! -f "$path/$release_build_marker" ]; then
      release_refuse_folder "$given" "it holds files, and release.sh did not make it"
      return 1
    fi
  fi
  printf '%s\n' "$path"
}

# release_empty_build_folder FOLDER: FOLDER, as release_build_folder printed it, made empty
# but for the marker.
release_empty_build_folder() {
  rm -rf -- "$1"
  mkdir -p -- "$1"
  : >"$1/$release_build_marker"
}
