# Refuses an #include that climbs out of its folder.
#
#   cmake -DQF_ROOT=<folder> [-DQF_STAMP=<file>] -P scripts/check-includes.cmake
#
# Each library of src/ publishes only its own folders (qf_publish in
# src/CMakeLists.txt), so "testwindow/session.h" does not compile from a layer
# below the test window. A relative path does, though: a quoted include is
# looked up beside the including file first, and "../testwindow/session.h"
# reaches any folder of the tree. This check fails on every include under
# QF_ROOT (.h and .cpp files) whose path holds "..", naming each by file:line,
# and writes QF_STAMP when there is none. The build runs it before any library
# compiles (qf_check_includes); tests/test_include_check.cpp runs it on bad files.
if(NOT QF_ROOT)
  message(FATAL_ERROR "check-includes: QF_ROOT (the folder to check) is not set")
endif()

# An include whose path holds "..", quoted or in angle brackets.
set(climb "#[ \t]*include[ \t]*[\"<][^\">\n]*\\.\\.")

file(GLOB_RECURSE files LIST_DIRECTORIES false "${QF_ROOT}/*.h" "${QF_ROOT}/*.cpp")
list(SORT files)
set(found 0)
foreach(file IN LISTS files)
  file(READ "${file}" text)
  if(NOT text MATCHES "${climb}")
    continue()
  endif()
  # One list element a line: what would split or group a CMake list goes first.
  string(REGEX REPLACE "[][;\\\r]" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*${climb}")
      string(STRIP "${line}" line)
      message("${file}:${number}: an include climbs out of its folder: ${line}")
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
endforeach()

if(found GREATER 0)
  message(FATAL_ERROR "${found} include(s) under ${QF_ROOT} climb out of their folder. "
    "Include another layer's header by its folder (\"bank/question.h\"), and only from "
    "a library that links that layer.")
endif()
if(QF_STAMP)
  file(TOUCH "${QF_STAMP}")
endif()
