# GoogleTest from the sources Debian installs, built once per target.
set(HALVO_GTEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${HALVO_GTEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Every test binary links gtest_main, whose main is ours: a run in which a test was skipped,
# disabled or never ended fails, so that CTest never counts a test that showed nothing as a
# pass; and the binary first enters its scratch folder (halvo_test_scratch_folder).
set_property(TARGET gtest_main PROPERTY SOURCES ${HALVO_ROOT}/tests/support/TestMain.cpp
                                               ${HALVO_ROOT}/tests/support/ScratchFolder.cpp)
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest_main ALIAS gtest_main)
  add_library(GTest::gmock ALIAS gmock)
endif()
