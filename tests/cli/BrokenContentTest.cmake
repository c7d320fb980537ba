# Broken content stops both commands: every problem on a line of its own, then
# exit code 1. Run as: cmake -DCLI=<velmora-cli> -DCONTENT=<dir> -P <this file>
set(expected [=[project.json: /gravity: unknown setting
templates/Ship.json: /components/0/type: expected a component type, 'Rocket' is not one
]=])
foreach(command check-content run)
  execute_process(COMMAND "${CLI}" ${command} "${CONTENT}" RESULT_VARIABLE result OUTPUT_VARIABLE output)
  if(NOT result EQUAL 1)
    message(FATAL_ERROR "velmora-cli ${command} exited with ${result}, expected 1")
  endif()
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "velmora-cli ${command} printed:\n${output}\nexpected:\n${expected}")
  endif()
endforeach()
