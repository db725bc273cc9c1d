# The same sources give the same bytes of HalvoOptions.exe, whichever folder
# they are built in and whenever: no build paths in the code or its debugging
# information, no time stamps in the PE header. Static libraries are archived
# in deterministic mode (Debian's ar default) and CMake lists objects in a
# fixed order, so the link order is fixed as well. Included before any target
# is made, so that the options reach every target.
if(NOT WIN32)
  return()
endif()

# The binary folder may lie inside the source folder (build/windows): the
# later map wins where both match.
add_compile_options(-ffile-prefix-map=${HALVO_ROOT}=.
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
# A zero TimeDateStamp in the COFF header of every program and DLL.
add_link_options(-Wl,--no-insert-timestamp)
