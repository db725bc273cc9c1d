#!/bin/sh
# Runs a Windows test binary under Wine: wine-run.sh --prefix DIR program args...
# DIR is the build tree's own prefix; HALVO_WINEPREFIX overrides it
# (scripts/wine-env.sh sets it up once for a test run).
if [ "$1" = --prefix ]; then
  : "${HALVO_WINEPREFIX:=$2}"
  shift 2
fi
: "${HALVO_WINEPREFIX:?no Wine prefix: pass --prefix DIR or set HALVO_WINEPREFIX}"
export WINEPREFIX="$HALVO_WINEPREFIX"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
