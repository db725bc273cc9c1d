#!/usr/bin/env bash
# letter_heights.sh - the inked height of a label's first two letters in a screenshot: the label
# "Sound:" gives a capital (S) and a small letter (o). Letters are told apart by the blank
# columns between them; ink is any pixel darker than half grey.
#
# Usage: letter_heights.sh SCREENSHOT.png WxH+X+Y   prints "capital N px, small N px"
set -euo pipefail
convert "$1" -crop "$2" +repage -colorspace gray -depth 8 txt:- |
  awk '
    /^#/ { next }
    { split($1, xy, /[,:]/); v = $2; gsub(/[()]/, "", v); if (v + 0 < 128) { ink[xy[1], xy[2]] = 1; cols[xy[1]] = 1 }
      if (xy[1] > maxx) maxx = xy[1]; if (xy[2] > maxy) maxy = xy[2] }
    END {
      glyph = 0; inside = 0
      for (x = 0; x <= maxx; x++) {
        if (x in cols) { if (!inside) { glyph++; first[glyph] = x }; inside = 1; last[glyph] = x }
        else inside = 0
      }
      for (g = 1; g <= 2; g++) {
        top[g] = -1; bottom[g] = -1
        for (y = 0; y <= maxy; y++) for (x = first[g]; x <= last[g]; x++)
          if (ink[x, y]) { if (top[g] < 0) top[g] = y; bottom[g] = y }
        height[g] = glyph >= g ? bottom[g] - top[g] + 1 : 0
      }
      print "capital " height[1] " px, small " height[2] " px"
    }'
