# Run at every build (cmake -P): writes BuildMark.h, which tells a build of a released commit
# from any other. A commit that the tag v<version> names, built from a tree without changes,
# has no mark; any other build names its commit, with "modified" when the tree has changes
# (untracked files too: a new source file changes what is built). Rewritten only when the mark
# changes, so that an unchanged tree rebuilds nothing.
#
# -DSOURCE_DIR=... -DVERSION=... -DOUTPUT=...
find_package(Git QUIET)
set(commit "")
set(tagged NO)
set(modified NO)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
endif()
if(commit)
  execute_process(COMMAND ${GIT_EXECUTABLE} tag --points-at HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE tags ERROR_QUIET)
  string(REGEX MATCH "(^|\n)v${VERSION}(\n|$)" found "${tags}")
  if(found)
    set(tagged YES)
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  if(NOT changes STREQUAL "")
    set(modified YES)
  endif()
endif()

if(NOT commit)
  set(mark "unknown commit")
elseif(modified)
  set(mark "${commit} modified")
elseif(NOT tagged)
  set(mark "${commit}")
else()
  set(mark "")
endif()

if(mark STREQUAL "")
  set(marked 0)
else()
  set(marked 1)
endif()
set(text "// BuildMark.h - written at every build by cmake/BuildMark.cmake.
#ifndef HALVO_BUILD_MARK_H
#define HALVO_BUILD_MARK_H
#define HALVO_BUILD_MARKED ${marked}
#define HALVO_BUILD_MARK \"${mark}\"
#endif
")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
