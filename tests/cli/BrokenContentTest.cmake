# Broken content stops both commands: every problem on a line of its own on
# standard error, nothing on standard output, then exit code 1.
# Run as: cmake -DCLI=<velmora-cli> -DCONTENT=<dir> -P <this file>
set(expected [=[project.json: /gravity: unknown setting
templates/Ship.json: /components/0/type: expected a component type, 'Rocket' is not one
]=])
foreach(command check-content run)
  execute_process(COMMAND "${CLI}" ${command} "${CONTENT}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 1)
    message(FATAL_ERROR "velmora-cli ${command} exited with ${result}, expected 1")
  endif()
  if(NOT errors STREQUAL expected OR NOT output STREQUAL "")
    message(FATAL_ERROR "velmora-cli ${command} printed:\n${output}\nand as errors:\n${errors}\nexpected only the errors:\n${expected}")
  endif()
endforeach()
