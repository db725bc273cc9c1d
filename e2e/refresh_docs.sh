#!/usr/bin/env bash
# refresh_docs.sh - the one command that writes to docs/: the screenshots of the
# dialog (English and German at 96 DPI from the end-to-end cases under Wine 8
# and Wine 10, at 192 DPI and the whole 1280x800 screen, also in the handheld
# layout, from the matrix under
# Wine 8) and, with --matrix, the results table of the whole compatibility
# matrix under every Wine generation in docs/COMPATIBILITY.md; and the scaling
# plot of docs/PERFORMANCE.md that the last bench/run.sh left in
# build/bench-results, when there is one. The tests and the benchmarks
# themselves write only to the build tree.
#
# Usage: e2e/refresh_docs.sh [--matrix]   (after building the windows preset)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${HALVO_BUILD_DIR:-$root/build/windows}
programs=(--options "$build/app/HalvoOptions.exe" --driver "$build/e2e/HalvoDriver.exe"
          --stub "$build/e2e/Halvo.exe")
shots=$build/e2e/docs-screenshots
rm -rf "$shots"

"$here/run_e2e.sh" "${programs[@]}" --work "$build/e2e/work" --screenshots "$shots" --wine wine8 english german
"$here/run_e2e.sh" "${programs[@]}" --work "$build/e2e/work" --screenshots "$shots" --wine wine10 english german
"$here/run_matrix.sh" "${programs[@]}" --work "$build/e2e/matrix" --screenshots "$shots" --wine wine8 \
  dpi-192 de_DE-192 handheld-800
for name in screenshot-en.png screenshot-de.png screenshot-en-wine10.png screenshot-de-wine10.png \
            screenshot-en-192.png screenshot-de-192.png screenshot-en-1280x800.png \
            screenshot-en-1280x800-handheld.png; do
  cp "$shots/$name" "$root/docs/$name"
done
plot=$root/build/bench-results/config-scaling.png
[ ! -f "$plot" ] || cp "$plot" "$root/docs/config-scaling.png"

if [ "${1:-}" = --matrix ]; then
  table=$build/e2e/matrix/table.md
  status=0
  "$here/run_matrix.sh" "${programs[@]}" --work "$build/e2e/matrix" --table "$table" || status=$?
  # The table replaces the lines between the two markers.
  doc=$root/docs/COMPATIBILITY.md
  awk -v table="$table" '
    /<!-- matrix results end -->/ { while ((getline line < table) > 0) print line; skip = 0 }
    !skip { print }
    /<!-- matrix results begin -->/ { skip = 1 }' "$doc" >"$doc.new"
  mv "$doc.new" "$doc"
  echo "docs/COMPATIBILITY.md: table rewritten (matrix exit code $status)"
fi
echo "docs/ refreshed"
