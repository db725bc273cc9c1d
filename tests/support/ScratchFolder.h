// ScratchFolder.h - the folder in the build tree in which a test binary runs.
//
// Tests write their files (logfile.txt, cfg\, lang\, folders of their own) into the current
// directory. The test main enters the binary's scratch folder before any test runs, so that a
// binary started by hand from anywhere, the checkout's root included, leaves nothing there.
#pragma once

#include <string>

// The scratch folder of this binary, a path of the build machine that CMake generates for each
// test binary (tests/CMakeLists.txt); the environment variable HALVO_TEST_SCRATCH_DIR names
// another one for runs that must not share it.
const char* TestScratchFolder();

// Creates the folder if it is missing and makes it the current directory. Under Wine the path
// of the build machine is first turned into the Windows path that names it. False with the
// reason in *error when the folder cannot be entered.
bool EnterScratchFolder(const char* path, std::string* error);
