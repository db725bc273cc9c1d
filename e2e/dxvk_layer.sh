# dxvk_layer.sh - DXVK, the Direct3D 9 over Vulkan that Proton players get, for
# the generation wine10-dxvk: Debian's DXVK and Mesa's Vulkan drivers (their
# software driver lavapipe serves Xvfb) in the Wine 10 root, which
# scripts/wine10-root.sh installs there. Sourced by wine_generation.sh.
#
#   dxvk_ready      fails, saying why, when the root lacks the layer
#   dxvk_version    the root's DXVK package version ("2.6+ds-1")
#   dxvk_install    gives WINEPREFIX DXVK's 32-bit d3d9.dll, as dxvk-setup does:
#                   Wine's own kept as d3d9.dll.old, a link to DXVK's in its place
#   dxvk_installed  fails, saying why, when WINEPREFIX's d3d9.dll is not DXVK's
#
# A start picks the prefix's DLL over Wine's own with d3d9=n,b in
# WINEDLLOVERRIDES. dxvk-setup itself is not used: it also switches dxgi,
# d3d10 and d3d11 to links, two of them to files the 32-bit package lacks.

dxvk_root=${HALVO_WINE10_ROOT:-/var/cache/halvo/wine10-root}
# Paths inside the root: the link's target is resolved there.
dxvk_d3d9=/usr/lib/dxvk/wine32/d3d9.dll.so
dxvk_needs=("$dxvk_d3d9" /usr/lib/i386-linux-gnu/libvulkan.so.1 /usr/lib/i386-linux-gnu/libvulkan_lvp.so)
dxvk_overrides="d3d9=n,b"

dxvk_ready() {
  local file
  for file in "${dxvk_needs[@]}"; do
    [ -e "$dxvk_root$file" ] ||
      { echo "the Wine 10 root has no $file (scripts/wine10-root.sh make installs DXVK and Vulkan)"; return 1; }
  done
}

dxvk_version() {
  dpkg-query --admindir="$dxvk_root/var/lib/dpkg" -W -f '${Version}' dxvk-wine32:i386 2>/dev/null ||
    echo "unknown version"
}

# The 32-bit system folder: syswow64 in a 64-bit prefix.
dxvk_system_dir() {
  local windows=$WINEPREFIX/drive_c/windows
  if [ -d "$windows/syswow64" ]; then echo "$windows/syswow64"; else echo "$windows/system32"; fi
}

dxvk_install() {
  local dir
  dir=$(dxvk_system_dir)
  [ -e "$dir/d3d9.dll.old" ] || mv "$dir/d3d9.dll" "$dir/d3d9.dll.old" || return 1
  ln -sfn "$dxvk_d3d9" "$dir/d3d9.dll"
}

dxvk_installed() {
  local dll
  dll=$(dxvk_system_dir)/d3d9.dll
  [ "$(readlink "$dll")" = "$dxvk_d3d9" ] ||
    { echo "the prefix's d3d9.dll is not DXVK's (${dll#"$WINEPREFIX/"} is no link to $dxvk_d3d9)"; return 1; }
}
