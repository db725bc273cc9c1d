#!/bin/sh
# Runs a Windows test binary under Wine with the build tree's own prefix.
# HALVO_WINEPREFIX overrides the prefix (scripts/test.sh sets it up once).
: "${HALVO_WINEPREFIX:=$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix}"
export WINEPREFIX="$HALVO_WINEPREFIX"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
