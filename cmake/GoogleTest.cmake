# GoogleTest from the sources Debian installs, built once per target.
set(HALVO_GTEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${HALVO_GTEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Every test binary links gtest_main, whose main is ours: a run in which a test was skipped or
# no test ran fails, so that CTest never counts a skip as a pass.
set_property(TARGET gtest_main PROPERTY SOURCES ${HALVO_ROOT}/tests/support/TestMain.cpp)
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest_main ALIAS gtest_main)
  add_library(GTest::gmock ALIAS gmock)
endif()
