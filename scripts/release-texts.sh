# shellcheck shell=bash
# Sourced by scripts/release.sh: the texts of the archive beside the program, all with Windows
# line ends, for players who open them with Notepad.
#   ReadMe.txt       for players (resources/release/ReadMe.txt)
#   BUILD-INFO.txt   the commit and the versions of the tools that built the program, for
#                    distributors and for whoever rebuilds it to compare
#   licences/        the copyright files of what is linked into the program, and every licence
#                    text they refer to (GPL-3 with the GCC Runtime Library Exception, the LGPL
#                    and the others), from Debian's /usr/share/common-licenses

release_to_crlf() { sed 's/\r$//; s/$/\r/'; }

# The Debian package's version, for BUILD-INFO.txt.
release_package_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "(not installed)"
}

# release_build_info VERSION COMMIT BUILD_ID MARK_HEADER
release_build_info() {
  local mark
  mark=$(sed -n 's/^#define HALVO_BUILD_MARK "\(.*\)"$/\1/p' "$4")
  echo "Halvo Options $1"
  echo "commit: $2${mark:+ ($mark)}"
  echo "build id: $3 (the CodeView record of HalvoOptions.exe and of its .debug file)"
  echo "compiler: $(i686-w64-mingw32-g++-posix --version | head -n1)," \
    "Debian package g++-mingw-w64-i686-posix $(release_package_version g++-mingw-w64-i686-posix)"
  echo "binutils: $(i686-w64-mingw32-ld --version | head -n1)," \
    "Debian package binutils-mingw-w64-i686 $(release_package_version binutils-mingw-w64-i686)"
  echo "mingw-w64 runtime: Debian package mingw-w64-i686-dev $(release_package_version mingw-w64-i686-dev)"
  echo "GCC runtime libraries: Debian package gcc-mingw-w64-i686-posix-runtime" \
    "$(release_package_version gcc-mingw-w64-i686-posix-runtime)"
  echo "LZMA SDK: Debian package lzma-dev $(release_package_version lzma-dev)"
  echo "zip: $(zip -v | sed -n 2p | sed 's/^This is //; s/, by Info-ZIP\.$//'), Debian package zip $(release_package_version zip)"
  echo "cmake: $(cmake --version | head -n1), ninja: $(ninja --version)"
}

# release_texts STAGE VERSION COMMIT BUILD_ID MARK_HEADER
release_texts() {
  local stage=$1 copyrights file name
  sed "s/@VERSION@/$2/g" resources/release/ReadMe.txt | release_to_crlf >"$stage/ReadMe.txt"
  release_build_info "$2" "$3" "$4" "$5" | release_to_crlf >"$stage/BUILD-INFO.txt"

  copyrights=(
    /usr/share/doc/mingw-w64-i686-dev/copyright:mingw-w64-runtime-and-winpthreads.txt
    /usr/share/doc/gcc-mingw-w64-i686-posix-runtime/copyright:gcc-runtime-libraries.txt
    /usr/share/doc/lzma-dev/copyright:lzma-sdk.txt
  )
  for file in "${copyrights[@]}"; do
    release_to_crlf <"${file%%:*}" >"$stage/licences/${file#*:}"
  done
  # The exception that lets libgcc and libstdc++ ship in a program under any licence, on its own.
  sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/requirements of the license of GCC\.$/p' \
    /usr/share/doc/gcc-mingw-w64-i686-posix-runtime/copyright | release_to_crlf \
    >"$stage/licences/GCC-runtime-library-exception-3.1.txt"
  grep -q 'requirements of the license of GCC' "$stage/licences/GCC-runtime-library-exception-3.1.txt" || {
    echo "release.sh: no GCC Runtime Library Exception in gcc-mingw-w64-i686-posix-runtime's copyright file" >&2
    return 1
  }
  # Each licence the copyright files name by its file in /usr/share/common-licenses, once, by the
  # name of the file a link like GPL leads to (GPL-3).
  for name in $(grep -ho '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]' "${copyrights[@]%%:*}" |
    xargs -n1 realpath | sort -u); do
    release_to_crlf <"$name" >"$stage/licences/$(basename "$name").txt"
  done
}
