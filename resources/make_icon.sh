#!/bin/sh
# Renders icon 128 of HalvoOptions.exe: a blue tile with three option sliders,
# drawn at 256 pixels and scaled to the five sizes of the icon file.
# Usage: make_icon.sh <output.ico>
set -eu
out=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

convert -size 256x256 xc:none \
  -fill '#1d4f91' -stroke '#0e2c55' -strokewidth 8 -draw 'roundrectangle 8,8 247,247 40,40' \
  -stroke none -fill '#dce8f7' \
  -draw 'roundrectangle 44,62 212,78 8,8' \
  -draw 'roundrectangle 44,120 212,136 8,8' \
  -draw 'roundrectangle 44,178 212,194 8,8' \
  -fill '#f29d1f' -stroke '#8a5208' -strokewidth 6 \
  -draw 'circle 160,70 160,96' \
  -draw 'circle 92,128 92,154' \
  -draw 'circle 186,186 186,212' \
  "$tmp/tile.png"

for size in 16 24 32 48 256; do
  convert "$tmp/tile.png" -resize ${size}x${size} -depth 8 -define png:exclude-chunks=date,time "$tmp/icon-$size.png"
done
convert "$tmp/icon-16.png" "$tmp/icon-24.png" "$tmp/icon-32.png" "$tmp/icon-48.png" "$tmp/icon-256.png" "$out"
