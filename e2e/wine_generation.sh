# wine_generation.sh - the Wine generations the end-to-end tests run under,
# sourced by e2e_helpers.sh once root (the checkout) is set:
#   wine8        the host's Wine (Debian 12, Wine 8.0),
#   wine10       the Wine of the Debian 13 root that scripts/wine10-root.sh makes
#                (Wine 10.0), reached through the wrappers in scripts/wine10,
#   wine10-dxvk  that Wine with DXVK's Direct3D 9 instead of Wine's own, as
#                Proton gives it (dxvk_layer.sh); the matrix's alone.
# use_wine GEN makes wine, wineboot and wineserver that generation's and sets
# wine_release (the Wine it runs: wine10 for wine10-dxvk) and wine_overrides
# (the DLL overrides its starts add); wine_ready GEN fails, saying why, when the
# generation cannot run.

# shellcheck source=e2e/dxvk_layer.sh
. "$root/e2e/dxvk_layer.sh"

wine10_bin=$root/scripts/wine10
# PATH without the wrappers, so that wine8 is the host's whatever the caller chose.
host_path=$(printf '%s' "$PATH" | tr ':' '\n' | grep -vxF "$wine10_bin" | paste -sd: -)
wine_generation=
wine_release=
wine_overrides=

# The generations a script knows: wine10-dxvk only the matrix (matrix_options set).
known_generation() {
  case $1 in
    wine8 | wine10) return 0 ;;
    wine10-dxvk) [ -n "${matrix_options:-}" ] ;;
    *) return 1 ;;
  esac
}

known_generations() {
  if [ -n "${matrix_options:-}" ]; then echo "wine8, wine10 or wine10-dxvk"; else echo "wine8 or wine10"; fi
}

use_wine() {
  known_generation "$1" || { echo "unknown Wine generation $1 ($(known_generations))" >&2; return 1; }
  case $1 in
    wine8) PATH=$host_path wine_overrides= ;;
    wine10) PATH=$wine10_bin:$host_path wine_overrides= ;;
    wine10-dxvk) PATH=$wine10_bin:$host_path wine_overrides=$dxvk_overrides ;;
  esac
  wine_generation=$1 wine_release=${1%%-*}
}

wine_ready() {
  case $1 in
    wine8) PATH=$host_path command -v wine >/dev/null ||
             { echo "no wine on the host (scripts/install-deps.sh installs it)"; return 1; } ;;
    wine10) "$root/scripts/wine10-root.sh" check ;;
    wine10-dxvk) "$root/scripts/wine10-root.sh" check && dxvk_ready ;;
  esac
}

# "wine-10.0 (Debian 10.0~repack-6)" of the generation in use, with the DXVK
# version under wine10-dxvk: "wine-10.0 (Debian 10.0~repack-6), DXVK 2.6+ds-1".
wine_version() {
  local version
  version=$(wine --version 2>/dev/null) || version="unknown version"
  [ "$wine_generation" != wine10-dxvk ] || version="$version, DXVK $(dxvk_version)"
  echo "$version"
}
