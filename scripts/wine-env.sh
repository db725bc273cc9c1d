# Sourced by the scripts that run Windows programs: one Wine prefix in the build
# tree (a 1600x1200 virtual desktop, so Direct3D reports a full mode list under
# Xvfb; HALVO_WINE_DESKTOP=none makes a prefix without one), an Xvfb display
# of its own when none is given (scripts/xvfb.sh), and one persistent
# wineserver per run.
#
# HALVO_BUILD_DIR names the windows build tree (default build/windows); the
# prefix is its wineprefix folder, the same one CTest's Wine runner uses there.
# HALVO_WINEPREFIX names another prefix. HALVO_WINE=wine10 runs the Wine 10 of
# the Debian 13 root (scripts/wine10-root.sh) instead of the host's Wine 8, in
# the prefix wineprefix-wine10: the generations' prefixes differ in format.

HALVO_ROOT=${HALVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
HALVO_BUILD_DIR=${HALVO_BUILD_DIR:-$HALVO_ROOT/build/windows}
if [ "${HALVO_WINE:-wine8}" = wine10 ]; then
  export HALVO_WINE PATH=$HALVO_ROOT/scripts/wine10:$PATH
  export HALVO_WINEPREFIX=${HALVO_WINEPREFIX:-$HALVO_BUILD_DIR/wineprefix-wine10}
fi
export HALVO_WINEPREFIX=${HALVO_WINEPREFIX:-$HALVO_BUILD_DIR/wineprefix}
export WINEPREFIX=$HALVO_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# shellcheck source=scripts/xvfb.sh
. "$HALVO_ROOT/scripts/xvfb.sh"

halvo_wine_prefix() {
  [ -f "$WINEPREFIX/.halvo-ready" ] && return 0
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || return 1
  if [ "${HALVO_WINE_DESKTOP:-}" != none ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 &&
      wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1600x1200 /f >/dev/null 2>&1 ||
      return 1
  fi
  wineserver -w
  touch "$WINEPREFIX/.halvo-ready"
}

# Starts Xvfb on a display it picks itself unless DISPLAY is set, then the prefix and a
# wineserver.
halvo_wine_start() {
  if [ -z "${DISPLAY:-}" ]; then
    halvo_xvfb_start 1600x1200 || return 1
  fi
  halvo_wine_prefix || return 1
  wineserver -p
  # The first Wine process starts the prefix's services, which then live as long
  # as the wineserver. Start them here, detached from any caller's output pipes:
  # a service that inherited a test's stdout would keep CTest waiting for EOF.
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

halvo_wine_stop() {
  wineserver -k 2>/dev/null || true
  if [ -n "$halvo_xvfb_pid" ]; then
    kill "$halvo_xvfb_pid" 2>/dev/null || true
    unset DISPLAY
    halvo_xvfb_pid=
  fi
}
