#!/usr/bin/env bash
# Watches the system calls of one save (strace) and fails unless the new file's data is
# flushed to the disk before the rename puts it in the old one's place and, natively, the
# folder is flushed after the rename, so that the new name is on the disk too, and the
# temporary copy of a private file is created exclusively with no access for others. A kill cannot
# show either: data lost from the page cache only shows after a power cut.
#
# Under Wine (a runner after --) the rename is done by the wineserver, so the program runs
# in a Wine prefix of its own whose wineserver starts under the trace as well.
#
#   flush_order.sh --program <save_loop> --sample <sample folder> --work <folder>
#                  [-- <command that runs a Windows program>...]
set -uo pipefail

runner=()
while [ $# -gt 0 ]; do
  case $1 in
    --program) program=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --) shift; runner=("$@"); break ;;
    *) echo "flush_order.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
command -v strace >/dev/null || { echo "flush_order.sh: strace is missing (scripts/install-deps.sh)" >&2; exit 1; }

game=$work/game
rm -rf "$game"
mkdir -p "$game/expected"
cp -r "$sample/cfg" "$game/cfg"
# LeakSanitizer cannot run under a tracer.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
if [ ${#runner[@]} -gt 0 ]; then
  # A prefix of its own: no wineserver of another run may be running for it.
  export HALVO_WINEPREFIX=$work/wineprefix
  export WINEPREFIX=$HALVO_WINEPREFIX
  mkdir -p "$WINEPREFIX"
  WINEDEBUG=-all wineserver -k 2>/dev/null
fi
"${runner[@]}" "$program" "$game" prepare || { echo "flush_order.sh: prepare failed" >&2; exit 1; }
[ ${#runner[@]} -eq 0 ] || WINEDEBUG=-all wineserver -k 2>/dev/null

# A private file: natively its temporary copy must be made with no access for others.
chmod 600 "$game/cfg/game.cfg"
trace=$work/trace.txt
strace -f -y -qq -o "$trace" -e trace=openat,open,creat,write,fsync,fdatasync,rename,renameat,renameat2 \
  "${runner[@]}" "$program" "$game" once ||
  { echo "flush_order.sh: the traced save failed" >&2; exit 1; }

# The rename of the temporary file over cfg/game.cfg, and its line in the trace.
rename_line=$(grep -n -E 'rename(at2?)?\(.*game\.cfg\.[0-9]+-[0-9]+\.tmp".*game\.cfg"' "$trace" | head -1 | cut -d: -f1)
[ -n "$rename_line" ] || { echo "flush_order.sh: no rename of a temporary file over cfg/game.cfg in $trace" >&2; exit 1; }
temporary=$(sed -n "${rename_line}p" "$trace" | grep -o -E 'game\.cfg\.[0-9]+-[0-9]+\.tmp' | head -1)
# The line on which a flush of the file named by the pattern returned 0. With several processes
# traced a call may be split: "<unfinished ...>", then "<... fsync resumed>) = 0" of that process.
flushed_line() {
  awk -v pattern="$1" '
    $0 ~ "f(data)?sync\\([0-9]+<[^>]*" pattern ">\\) += 0" { print NR; exit }
    $0 ~ "f(data)?sync\\([0-9]+<[^>]*" pattern "> <unfinished" { pending[$1] = 1; next }
    pending[$1] && $0 ~ /<\.\.\. f(data)?sync resumed>\) += 0/ { print NR; exit }
  ' "$2"
}
flush_line=$(flushed_line "/cfg/${temporary//./\\.}" "$trace")
if [ -z "$flush_line" ] || [ "$flush_line" -gt "$rename_line" ]; then
  echo "flush_order.sh: $temporary is not flushed to the disk before the rename (trace: $trace)" >&2
  exit 1
fi
message="the new file is flushed before the rename"
if [ ${#runner[@]} -eq 0 ]; then
  tail -n +"$rename_line" "$trace" >"$trace.after"
  folder_line=$(flushed_line "/cfg" "$trace.after")
  [ -n "$folder_line" ] ||
    { echo "flush_order.sh: the folder is not flushed after the rename (trace: $trace)" >&2; exit 1; }
  message="$message, the folder after it"
  created='open(at)?\(.*["/]cfg/'"${temporary//./\\.}"'", [A-Z_|]*O_EXCL[A-Z_|]*, 0600\)'
  grep -q -E "$created" "$trace" ||
    { echo "flush_order.sh: $temporary is not made exclusively with no access for others (trace: $trace)" >&2; exit 1; }
  message="$message; the temporary file is made exclusively, private"
fi
echo "flush_order.sh: $message"
