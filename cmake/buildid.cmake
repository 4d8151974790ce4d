# Writes OUT, the version header of the resource script: the release
# VERSION with the build id of the checkout in SOURCE_DIR. Run by
# vexa_version_resource (cmake/version.cmake) at every build.
set(count 0)
set(commit unknown)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-list --count HEAD
                  OUTPUT_VARIABLE c RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND c MATCHES "^[0-9]+$")
    set(count ${c})
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=7 HEAD
                  OUTPUT_VARIABLE h RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND h MATCHES "^[0-9a-f]+$")
    set(commit ${h})
  endif()
endif()
# A file version holds four numbers of 16 bits.
if(count GREATER 65535)
  math(EXPR count "${count} % 65536")
endif()
string(REPLACE "." ";" parts "${VERSION}")
list(APPEND parts 0)
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
set(text "// Written at build time by cmake/buildid.cmake; do not edit.
#define VEXA_FILEVERSION ${major},${minor},${patch},${count}
#define VEXA_FILEVERSION_STR \"${major}.${minor}.${patch}.${count} (${commit})\"
#define VEXA_RELEASE_STR \"${VERSION}\"
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
