# The release version comes from one place: the first line of VERSION at the
# top of the tree ("MAJOR.MINOR" or "MAJOR.MINOR.PATCH"). It names the
# release files, it is the file version of vexaw.exe (with the build id as
# its fourth number) and the About box shows it. The product version and the
# window title stay "0.71" whatever it says.
file(STRINGS ${CMAKE_SOURCE_DIR}/VERSION VEXA_VERSION LIMIT_COUNT 1)
string(STRIP "${VEXA_VERSION}" VEXA_VERSION)
if(NOT VEXA_VERSION MATCHES "^([0-9]+)\\.([0-9]+)(\\.([0-9]+))?$")
  message(FATAL_ERROR "VERSION must hold MAJOR.MINOR or MAJOR.MINOR.PATCH, not \"${VEXA_VERSION}\"")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/VERSION)
add_compile_definitions($<$<COMPILE_LANGUAGE:C,CXX>:VEXA_VERSION="${VEXA_VERSION}">)

# vexa_version_resource(TARGET): the resource script of TARGET includes
# "vexaw-version.h", written at every build with the build id of the
# checkout (the number of commits and the short commit name; 0 and
# "unknown" outside a git checkout). The file is rewritten only when its
# contents change, so an unchanged tree does not recompile the resources.
function(vexa_version_resource target)
  set(dir ${CMAKE_BINARY_DIR}/generated)
  add_custom_target(${target}_buildid
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${VEXA_VERSION}
            -DOUT=${dir}/vexaw-version.h -P ${CMAKE_SOURCE_DIR}/cmake/buildid.cmake
    BYPRODUCTS ${dir}/vexaw-version.h
    COMMENT "" VERBATIM)
  add_dependencies(${target} ${target}_buildid)
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
