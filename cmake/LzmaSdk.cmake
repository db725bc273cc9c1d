# The LZMA SDK as Debian's lzma-dev installs it (C sources under /usr/include/lzma),
# compiled for whichever target this build makes. Single-threaded match finder.
set(HALVO_LZMA_DIR /usr/include/lzma CACHE PATH "LZMA SDK sources (lzma-dev)")
if(NOT EXISTS ${HALVO_LZMA_DIR}/LzmaEnc.c)
  message(FATAL_ERROR "LZMA SDK not found in ${HALVO_LZMA_DIR}: install lzma-dev")
endif()
add_library(lzma_sdk STATIC
  ${HALVO_LZMA_DIR}/LzFind.c ${HALVO_LZMA_DIR}/LzmaDec.c ${HALVO_LZMA_DIR}/LzmaEnc.c)
target_compile_definitions(lzma_sdk PUBLIC _7ZIP_ST)
# Only the SDK's own folder, so its Types.h never shadows anything of ours.
target_include_directories(lzma_sdk SYSTEM PUBLIC ${HALVO_LZMA_DIR})
set_target_properties(lzma_sdk PROPERTIES POSITION_INDEPENDENT_CODE ON)
