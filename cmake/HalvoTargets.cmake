# Conventions shared by every subsystem folder.
#
# halvo_library(<name> DEPS <targets...>)
#   A static library of every *.c / *.cpp in the calling folder, plus win32/*.cpp
#   on the Windows build or native/*.cpp on the native build. Headers are
#   included from the repository root: #include "base/String.h".
#
# halvo_test(<subsystem> [DIR <folder>] DEPS <targets...> [ARGS <arguments...>])
#   A GoogleTest binary <subsystem>_tests of tests/<subsystem>/*.cpp, or of
#   tests/<folder>/*.cpp for a layer inside a library folder (DIR platform/ui),
#   plus the win32/ or native/ subfolder, registered as one CTest test run with
#   ARGS (a --gtest_filter, say). A skipped test fails the run. On the Windows
#   build CTest runs it under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
#   Each test binary runs in its own scratch directory in the build tree, also
#   when started by hand (halvo_test_scratch_folder).
#
# halvo_test_scratch_folder(<target> <folder>)
#   Makes <folder> the scratch directory of the test binary <target>: the test
#   main enters it before any test runs (tests/support/ScratchFolder.h). Every
#   binary that links GTest::gtest_main needs one, or it does not link.

set(HALVO_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(HALVO_ROOT ${HALVO_ROOT} ABSOLUTE)

if(WIN32)
  set(HALVO_PLATFORM_DIR win32)
else()
  set(HALVO_PLATFORM_DIR native)
endif()

add_library(halvo_options INTERFACE)
target_include_directories(halvo_options INTERFACE ${HALVO_ROOT})
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(halvo_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
endif()
if(WIN32)
  # Unicode Win32 API, no min/max macros, declarations up to Windows XP's. The
  # program still needs Vista or later: it imports the C runtime's bounded *_s
  # functions, which XP's msvcrt.dll does not have.
  target_compile_definitions(halvo_options INTERFACE UNICODE _UNICODE NOMINMAX
                             WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0501)
endif()

if(HALVO_SANITIZE AND NOT WIN32)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(halvo_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c
       ${CMAKE_CURRENT_SOURCE_DIR}/${HALVO_PLATFORM_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC halvo_options ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE halvo_options ${A_DEPS})
  endif()
endfunction()

function(halvo_test subsystem)
  cmake_parse_arguments(A "" "DIR" "DEPS;ARGS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${subsystem})
  endif()
  set(dir ${HALVO_ROOT}/tests/${A_DIR})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/${HALVO_PLATFORM_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(target ${subsystem}_tests)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${A_DEPS} halvo_options GTest::gtest_main)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/work/${subsystem})
  halvo_test_scratch_folder(${target} ${work})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 ${A_ARGS} WORKING_DIRECTORY ${work})
  set_tests_properties(${target} PROPERTIES TIMEOUT 900)
endfunction()

function(halvo_test_scratch_folder target folder)
  file(MAKE_DIRECTORY ${folder})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/scratch/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "extern const char kTestScratchFolder[] = \"${folder}\";\n")
  target_sources(${target} PRIVATE ${source})
endfunction()
