#!/usr/bin/env bash
# pad_frame_width.sh - how wide a focus frame is around a control in a screenshot: the pixels
# that differ between BEFORE (no frame) and AFTER (the frame), counted outwards from each side
# of the control's rectangle at a quarter, half and three quarters of the side, the least count
# of each side reported.
#
# Usage: pad_frame_width.sh BEFORE.png AFTER.png WxH+X+Y
set -euo pipefail
before=$1 after=$2 rect=$3
IFS='x+' read -r width height left top <<<"$rect"
margin=12
# The changed pixels of the area around the control, as 0/1 text rows ("." unchanged, "#" changed).
crop="$((width + 2 * margin))x$((height + 2 * margin))+$((left - margin))+$((top - margin))"
compare -metric AE -fuzz 2% "$before" "$after" -compose src -highlight-color white -lowlight-color black \
  png:- 2>/dev/null | convert png:- -crop "$crop" +repage -colorspace gray -depth 8 txt:- |
  awk -v w="$width" -v h="$height" -v m="$margin" '
    /^#/ { next }
    { split($1, xy, /[,:]/); grey = ($2 ~ /\(0/) ? 0 : 1; changed[xy[1], xy[2]] = grey }
    function run(x, y, dx, dy,   n) {  # changed pixels from (x, y) outwards, allowing one gap first
      if (!changed[x, y]) { x += dx; y += dy }
      n = 0
      while (changed[x, y] && n < m) { n++; x += dx; y += dy }
      return n
    }
    function least(a, b, c) { return a < b ? (a < c ? a : c) : (b < c ? b : c) }
    END {
      q1 = int(w / 4); q2 = int(w / 2); q3 = int(3 * w / 4)
      r1 = int(h / 4); r2 = int(h / 2); r3 = int(3 * h / 4)
      t = least(run(m + q1, m - 1, 0, -1), run(m + q2, m - 1, 0, -1), run(m + q3, m - 1, 0, -1))
      b = least(run(m + q1, m + h, 0, 1), run(m + q2, m + h, 0, 1), run(m + q3, m + h, 0, 1))
      l = least(run(m - 1, m + r1, -1, 0), run(m - 1, m + r2, -1, 0), run(m - 1, m + r3, -1, 0))
      r = least(run(m + w, m + r1, 1, 0), run(m + w, m + r2, 1, 0), run(m + w, m + r3, 1, 0))
      print "focus frame at least 2 pixels wide all around: " ((t >= 2 && b >= 2 && l >= 2 && r >= 2) ? "yes" : "no")
      print "  top " t ", bottom " b ", left " l ", right " r > "/dev/stderr"
    }'
