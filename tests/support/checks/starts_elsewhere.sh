#!/bin/sh
# starts_elsewhere.sh FOLDER COMMAND...: runs COMMAND in the empty FOLDER, as a test binary is
# started by hand from a checkout; fails when the command fails or leaves anything in FOLDER.
folder=$1
shift
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder" || exit 1
"$@" || exit 1
left=$(ls -A)
[ -z "$left" ] || { echo "left in the folder the binary was started in: $left"; exit 1; }
