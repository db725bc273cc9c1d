#!/usr/bin/env bash
# wine10-root.sh - a Debian 13 root with Wine 10, kept once per machine outside
# the checkout, so that the tests can run the program under the Wine players run
# today as well as under the host's Wine 8.
#
#   wine10-root.sh make [LOCALE...]   makes the root, or completes a half-made one
#   wine10-root.sh check              says why the root cannot run programs, if it cannot
#   wine10-root.sh mirror             prints the package archive the root comes from
#   wine10-root.sh run COMMAND...     runs COMMAND inside the root, in this folder
#
# HALVO_WINE10_ROOT names the root (default /var/cache/halvo/wine10-root). The
# root comes from the package archive the host's apt uses (HALVO_DEBIAN_MIRROR
# names another). `run` gives the command /proc, /sys, /dev, the host's X socket
# folder (so an Xvfb display of the host serves the root, and display numbers
# cannot collide) and the checkout, the build tree, WINEPREFIX and the current
# folder at their own paths. The mounts live in a mount namespace of the run's
# own: they vanish when its last process ends, however it ends, and runs side
# by side do not see each other's. That holds in a chroot whose / is not a
# mount point too (chroot-based build systems).
set -euo pipefail

root_dir=${HALVO_WINE10_ROOT:-/var/cache/halvo/wine10-root}
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suite=trixie
packages=(
  wine wine32:i386 wine64 xvfb xz-utils locales
  libgl1 libglx-mesa0 libgl1-mesa-dri libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
  fonts-dejavu-core fonts-dejavu-extra fonts-droid-fallback fonts-liberation fonts-noto-mono
  dxvk dxvk-wine32:i386 libvulkan1 libvulkan1:i386 mesa-vulkan-drivers mesa-vulkan-drivers:i386
)
# Written last by each stage: a root without them is half made.
base_marker=$root_dir/etc/halvo-base-ready
ready_marker=$root_dir/etc/halvo-ready

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The archive of the host's first source that is not a security archive.
host_mirror() {
  local uri
  uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk 'BEGIN { RS = "" }
    !/security/ && /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/) {
      s = substr($0, RSTART, RLENGTH); sub(/.*URIs:[ \t]*/, "", s); print s; exit }')
  [ -n "$uri" ] || uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '$1 == "deb" && !/security/ { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; exit } }')
  [ -n "$uri" ] || { echo "wine10-root.sh: no package archive in the host's apt sources" >&2; return 1; }
  echo "$uri"
}

# The recipe the ready marker records: a root made from another list is completed.
recipe() {
  echo "packages ${packages[*]}"
  echo "locales $*"
}

# Removes a root whose base stage did not end, refusing while anything is mounted below it.
remove_half_made() {
  [ -e "$root_dir" ] || return 0
  if awk -v dir="$root_dir" '$5 == dir || index($5, dir "/") == 1 { found = 1 } END { exit !found }' \
      /proc/self/mountinfo; then
    echo "wine10-root.sh: $root_dir is half made and has mounts below it; unmount them first" >&2
    return 1
  fi
  echo "Removing the half-made root $root_dir"
  as_root rm -rf --one-file-system "$root_dir"
}

make_base() {
  [ -f "$base_marker" ] && return 0
  remove_half_made
  local mirror
  mirror=${HALVO_DEBIAN_MIRROR:-$(host_mirror)}
  echo "Making the Debian 13 root $root_dir from $mirror"
  as_root mkdir -p "$(dirname "$root_dir")"
  as_root debootstrap --variant=minbase "$suite" "$root_dir" "$mirror"
  as_root touch "$base_marker"
}

# Packages and locales, inside the root; repeated while the recipe differs from the marker's.
complete_root() {
  local want
  want=$(recipe "$@")
  [ -f "$ready_marker" ] && [ "$(cat "$ready_marker")" = "$want" ] && return 0
  echo "Installing into the root: ${packages[*]}"
  as_root rm -f "$ready_marker"
  local script='set -e
    export DEBIAN_FRONTEND=noninteractive
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    apt-get update -qq
    apt-get install -y -q -o Dpkg::Use-Pty=0 "$@"
    apt-get clean'
  as_root unshare --mount --propagation unchanged -- "$0" __enter / /bin/sh -c "$script" install "${packages[@]}"
  if [ $# -gt 0 ]; then
    local gen='set -e; for l in "$@"; do
        grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" >>/etc/locale.gen; done; locale-gen'
    as_root unshare --mount --propagation unchanged -- "$0" __enter / /bin/sh -c "$gen" locales "$@"
  fi
  echo "$want" | as_root tee "$ready_marker" >/dev/null
}

check() {
  if [ ! -f "$ready_marker" ]; then
    echo "no Wine 10 root at $root_dir (scripts/wine10-root.sh make makes it)"
    return 1
  fi
  [ -x "$root_dir/usr/bin/wine" ] || { echo "the root $root_dir has no wine"; return 1; }
}

# Bind-mounts a host folder at its own path in the root, unless a bound one holds it, with the
# mounts below it (a small disk a test mounts in the build tree).
bound=()
bind_own_path() {
  local dir=$1 b
  [ -d "$dir" ] || return 0
  dir=$(cd "$dir" && pwd -P)
  for b in "${bound[@]}"; do
    [ "$dir" = "$b" ] || [[ $dir == "$b"/* ]] && return 0
  done
  mkdir -p "$root_dir$dir"
  mount --rbind "$dir" "$root_dir$dir"
  bound+=("$dir")
}

is_mount_point() {
  awk -v dir="$1" '$5 == dir { found = 1 } END { exit !found }' /proc/self/mountinfo
}

# Keeps the mounts made below the root out of every other mount namespace. A
# chroot's / that is not a mount point cannot be made private (unshare's own
# default fails there with "cannot change root filesystem propagation"): the
# root folder is then bound onto itself, unless it is a mount point already,
# and that mount made private instead. Where the chroot's file system is
# shared with another mount namespace, that one bind shows there too and stays:
# later runs find the root folder a mount point and bind nothing more.
keep_mounts_private() {
  if is_mount_point /; then
    mount --make-rprivate /
    return
  fi
  local dir
  dir=$(cd "$root_dir" && pwd -P)
  is_mount_point "$dir" || mount --bind "$dir" "$dir"
  mount --make-rprivate "$dir"
}

# A run sees the root through an overlay whose upper layer is a tmpfs of its mount namespace,
# and gets a /tmp of the checkout's own (build/wine10-tmp, where the wineserver keeps its socket
# folder, shared by every run of the checkout): the mount points made for the checkout and the
# build tree, and whatever a run writes outside the folders bound in, vanish with the namespace,
# and the root stays as it was made. The tmpfs sits on the root's own /mnt, which the overlay
# does not look into. Where no overlay can be mounted, the run uses the root itself.
overlay_root() {
  local layer=$root_dir/mnt
  [ -d "$layer" ] && mount -t tmpfs -o mode=755 halvo-wine10-layer "$layer" 2>/dev/null || return 0
  mkdir "$layer/upper" "$layer/work" "$layer/merged"
  if ! mount -t overlay -o "lowerdir=$root_dir,upperdir=$layer/upper,workdir=$layer/work" \
      halvo-wine10 "$layer/merged" 2>/dev/null; then
    umount "$layer"
    return 0
  fi
  local tmp=$checkout/build/wine10-tmp
  mkdir -p "$tmp"
  chmod 1777 "$tmp"
  mount --bind "$tmp" "$layer/merged/tmp"
  root_dir=$layer/merged
}

# In the run's own mount namespace: the mounts, then COMMAND in the root, in CWD.
enter() {
  local cwd=$1; shift
  keep_mounts_private
  [ "$cwd" = / ] || overlay_root
  mount --bind /proc "$root_dir/proc"
  mount --rbind /sys "$root_dir/sys"
  mount --rbind /dev "$root_dir/dev"
  mount --bind /dev/pts "$root_dir/dev/pts"
  if [ -d /tmp/.X11-unix ]; then
    mkdir -p "$root_dir/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root_dir/tmp/.X11-unix"
  fi
  if [ "$cwd" != / ]; then
    bind_own_path "$checkout"
    bind_own_path "${HALVO_BUILD_DIR:-$checkout/build}"
    [ -z "${WINEPREFIX:-}" ] || bind_own_path "$(dirname "$WINEPREFIX")"
    bind_own_path "$cwd"
  fi
  # The root's own commands only: a caller's PATH may name this script's wrappers.
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    exec chroot "$root_dir" /bin/sh -c 'cd "$1" && shift && exec "$@"' halvo-root "$cwd" "$@"
}

run() {
  local reason
  reason=$(check) || { echo "wine10-root.sh: $reason" >&2; exit 127; }
  # unshare runs the command in this process, so a caller's process id and
  # signals reach the program itself. Without root, a user namespace gives the
  # mounts and the chroot, with the caller as the root's root.
  local as_user=()
  [ "$(id -u)" -eq 0 ] || as_user=(--user --map-root-user)
  exec unshare "${as_user[@]}" --mount --propagation unchanged -- "$0" __enter "$PWD" "$@"
}

command=${1:-}
[ $# -eq 0 ] || shift
case $command in
  make)
    [ -f "$base_marker" ] && [ "$(cat "$ready_marker" 2>/dev/null)" = "$(recipe "$@")" ] && exit 0
    [ "$(id -u)" -eq 0 ] || exec sudo "$0" make "$@"
    mkdir -p "$(dirname "$root_dir")"
    # One maker at a time on a machine; the others wait and find the root made.
    exec 9>>"$(dirname "$root_dir")/.wine10-root.lock"
    flock 9
    make_base
    complete_root "$@"
    ;;
  check) check ;;
  mirror) echo "${HALVO_DEBIAN_MIRROR:-$(host_mirror)}" ;;
  run) [ $# -gt 0 ] || { echo "usage: wine10-root.sh run COMMAND..." >&2; exit 2; }; run "$@" ;;
  __enter) enter "$@" ;;
  *) echo "usage: wine10-root.sh make [LOCALE...] | check | mirror | run COMMAND..." >&2; exit 2 ;;
esac
