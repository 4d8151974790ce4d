# Runs generator GEN into a temporary file and checks that it equals the
# committed FILE.
get_filename_component(name ${FILE} NAME)
set(out ${CMAKE_CURRENT_BINARY_DIR}/generated-${name})
execute_process(COMMAND ${GEN} ${out} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GEN} failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${out} ${FILE} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  execute_process(COMMAND diff -u ${FILE} ${out})
  message(FATAL_ERROR "${FILE} is not what ${GEN} writes now: regenerate it")
endif()
