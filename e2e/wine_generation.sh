# wine_generation.sh - the Wine generations the end-to-end tests run under,
# sourced by e2e_helpers.sh once root (the checkout) is set:
#   wine8   the host's Wine (Debian 12, Wine 8.0),
#   wine10  the Wine of the Debian 13 root that scripts/wine10-root.sh makes
#           (Wine 10.0), reached through the wrappers in scripts/wine10.
# use_wine GEN makes wine, wineboot and wineserver that generation's;
# wine_ready GEN fails, saying why, when the generation cannot run.

wine10_bin=$root/scripts/wine10
# PATH without the wrappers, so that wine8 is the host's whatever the caller chose.
host_path=$(printf '%s' "$PATH" | tr ':' '\n' | grep -vxF "$wine10_bin" | paste -sd: -)
wine_generation=

known_generation() {
  case $1 in wine8 | wine10) return 0 ;; *) return 1 ;; esac
}

use_wine() {
  case $1 in
    wine8) PATH=$host_path ;;
    wine10) PATH=$wine10_bin:$host_path ;;
    *) echo "unknown Wine generation $1 (wine8 or wine10)" >&2; return 1 ;;
  esac
  wine_generation=$1
}

wine_ready() {
  case $1 in
    wine8) PATH=$host_path command -v wine >/dev/null ||
             { echo "no wine on the host (scripts/install-deps.sh installs it)"; return 1; } ;;
    wine10) "$root/scripts/wine10-root.sh" check ;;
  esac
}

# "wine-10.0 (Debian 10.0~repack-6)" of the generation in use.
wine_version() {
  wine --version 2>/dev/null || echo "unknown version"
}
