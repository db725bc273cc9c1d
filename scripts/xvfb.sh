# Sourced by the scripts that need an X display of their own. Xvfb picks a free display
# itself (-displayfd) and names it once it accepts connections, so that runs started at the
# same moment never take the same number, not even when one cannot see the other's lock
# files (another root or container that shares the abstract socket namespace).

halvo_xvfb_pid=

# halvo_xvfb_start WIDTHxHEIGHT: starts Xvfb with a screen of that size, exports DISPLAY and
# sets halvo_xvfb_pid. Fails with a message when Xvfb names no display within 10 seconds.
halvo_xvfb_start() {
  local size=$1 named number
  named=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$named" >/dev/null 2>&1 &
  halvo_xvfb_pid=$!
  for _ in $(seq 100); do
    # read succeeds only on a whole line: Xvfb writes the number and a line end at once.
    if IFS= read -r number <"$named" && [ -n "$number" ]; then
      rm -f "$named"
      export DISPLAY=:$number
      return 0
    fi
    kill -0 "$halvo_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$named"
  kill "$halvo_xvfb_pid" 2>/dev/null
  halvo_xvfb_pid=
  echo "Xvfb did not start with a ${size} screen" >&2
  return 1
}
