# The Windows build of vexaw.exe is its release build, made so that two
# builds of one commit give the same file wherever the tree and the build
# folder lie, with the program's symbols in a file of their own.
#
# - Every source is compiled with debug information (-g changes no code),
#   and the source and build folders are both written as "."
#   (-ffile-prefix-map), so that no path of the building machine is kept and
#   the symbols name the files as the tree has them (./engine/chord.cpp).
# - The PE time stamp is the time of the last commit: the linker runs under
#   cmake/commit-time.sh, which sets SOURCE_DATE_EPOCH (0 outside a checkout),
#   and so does objcopy, which writes the stamp again.
# - The linker writes a build id, a hash of the linked file, as the CodeView
#   record of the debug directory: crash dumps name the module by it.
# - vexa_split_symbols(TARGET): after the link the debug sections and the
#   symbol table go to a file beside the program, the program's name with
#   ".debug", and the program keeps only its name and checksum
#   (.gnu_debuglink), so that debuggers and addr2line find it.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  return()
endif()
add_compile_options(-g "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")

function(vexa_split_symbols target)
  set(stamp sh ${CMAKE_SOURCE_DIR}/cmake/commit-time.sh ${CMAKE_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${stamp}")
  target_link_options(${target} PRIVATE -Wl,--build-id)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${stamp} ${CMAKE_OBJCOPY} --only-keep-debug
            $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${stamp} ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
            $<TARGET_FILE:${target}>
    COMMENT "" VERBATIM)
endfunction()
