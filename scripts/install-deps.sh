#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing,
# and generates the locales the tests run Wine under (a German or Japanese
# interface language, game folders with letters outside ASCII).
#
#   install-deps.sh                 what the build and every test need
#   install-deps.sh --wine10-root   the same, and the Debian 13 root that runs Wine 10
#                                   (scripts/wine10-root.sh): the test command's set
#   install-deps.sh --run           only what scripts/run.sh uses: the Windows build
#                                   of its targets and the host's Wine, no locales
#
# Idempotent: does nothing (and asks for nothing, no sudo) when everything is present.
set -euo pipefail

usage() {
  echo "usage: scripts/install-deps.sh [--run | --wine10-root]" >&2
  exit 2
}
scope=all
[ $# -le 1 ] || usage
case ${1:-} in
  '') ;;
  --run) scope=run ;;
  --wine10-root) scope=wine10-root ;;
  *) usage ;;
esac

# What scripts/run.sh builds (the program, the driver and the stub game; configuring
# the windows preset takes GoogleTest's sources) and runs (Wine under Xvfb, a screenshot).
run_packages=(
  cmake ninja-build googletest
  g++-mingw-w64-i686 mingw-w64-i686-dev lzma-dev
  wine wine32:i386 wine64 xvfb imagemagick
  libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
)
packages=(
  "${run_packages[@]}"
  g++ clang libclang-rt-14-dev clang-format libbenchmark-dev
  xdotool xz-utils hyperfine llvm locales debootstrap
  # The scaling plot of bench/run.sh (its pngcairo terminal); -nox needs no X or Qt.
  gnuplot-nox
  # Watches the flushes of a save (tests/crash/flush_order.sh).
  strace
  # The release archive and its Authenticode signature (scripts/release.sh).
  zip unzip osslsigncode openssl
  # The release check's hardware key, a SoftHSM token that osslsigncode reaches through
  # OpenSSL's PKCS#11 engine, and its time-stamp server (tests/scripts/timestamp_server.py).
  softhsm2 libengine-pkcs11-openssl python3
)
[ "$scope" != run ] || packages=("${run_packages[@]}")

# Every interface language of the end-to-end matrix, and the UTF-8 locale of the
# runs that give no language of their own.
locales=(
  de_DE.UTF-8 de_AT.UTF-8 de_CH.UTF-8 de_LU.UTF-8
  en_US.UTF-8 en_GB.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8 ru_RU.UTF-8
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -q -o Dpkg::Use-Pty=0 "${missing[@]}"
fi

# The release check verifies a signature offline (-ignore-cdp), which osslsigncode
# 2.6 and later do; Debian 12's own is 2.5, its backports archive has 2.9.
signer_help=$(osslsigncode --help 2>&1 || true)
if [ "$scope" != run ] && ! grep -q -- '-ignore-cdp' <<<"$signer_help"; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "install-deps.sh: osslsigncode is too old and the release is unknown" >&2; exit 1; }
  mirror=$("$(dirname "$0")/wine10-root.sh" mirror)
  echo "Installing osslsigncode from $codename-backports: the release check needs 2.6 or later"
  echo "deb $mirror $codename-backports main" | as_root tee /etc/apt/sources.list.d/halvo-backports.list >/dev/null
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -q -o Dpkg::Use-Pty=0 -t "$codename-backports" osslsigncode
fi

[ "$scope" != run ] || exit 0

# The Debian 13 root with Wine 10, made once per machine, with the same locales.
[ "$scope" != wine10-root ] || "$(dirname "$0")/wine10-root.sh" make "${locales[@]}"

# `locale -a` names de_DE.UTF-8 as de_DE.utf8.
generated=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
wanted=()
for l in "${locales[@]}"; do
  name=$(echo "${l%%.*}.utf8" | tr '[:upper:]' '[:lower:]')
  grep -qx "$name" <<<"$generated" || wanted+=("$l")
done
[ ${#wanted[@]} -eq 0 ] && exit 0

echo "Generating locales: ${wanted[*]}"
for l in "${wanted[@]}"; do
  # Uncomment the locale's line in /etc/locale.gen, or add it, so that a later
  # locale-gen keeps it.
  if grep -q "^# *$l UTF-8" /etc/locale.gen; then
    as_root sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
  elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
    echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  fi
done
as_root locale-gen
