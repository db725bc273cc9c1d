#!/bin/sh
# Runs a Windows test binary under Wine: wine-run.sh --prefix DIR program args...
# DIR is the build tree's own prefix; HALVO_WINEPREFIX overrides it
# (scripts/wine-env.sh sets it up once for a test run). HALVO_WINE=wine10 runs
# the Wine 10 of the Debian 13 root, in DIR-wine10 unless HALVO_WINEPREFIX is set.
if [ "$1" = --prefix ]; then
  if [ "${HALVO_WINE:-wine8}" = wine10 ]; then : "${HALVO_WINEPREFIX:=$2-wine10}"; else : "${HALVO_WINEPREFIX:=$2}"; fi
  shift 2
fi
[ "${HALVO_WINE:-wine8}" != wine10 ] || PATH="$(dirname "$0")/../scripts/wine10:$PATH"
: "${HALVO_WINEPREFIX:?no Wine prefix: pass --prefix DIR or set HALVO_WINEPREFIX}"
export WINEPREFIX="$HALVO_WINEPREFIX"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
