# A run recorded with `play --record` (a fixture the autopilot wins quickly) replays to the same world through the command line,
# a recording is refused for other content than its own, and one that cannot be written is named.
# Run as: cmake -DCLI=<velmora-cli> -DCONTENT=<fixture> -DOTHER=<another fixture> -DWORK=<scratch dir> -P <this file>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expectedCode outputVariable errorsVariable)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL expectedCode)
    message(FATAL_ERROR "velmora-cli ${ARGN}: exit ${result} (expected ${expectedCode})\nstdout:\n${output}\nstderr:\n${errors}")
  endif()
  set(${outputVariable} "${output}" PARENT_SCOPE)
  set(${errorsVariable} "${errors}" PARENT_SCOPE)
endfunction()

function(expect_start text start)
  string(FIND "${text}" "${start}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "expected a text beginning with:\n${start}\nfound:\n${text}")
  endif()
endfunction()

set(recording "${WORK}/run.rec")
run(0 output errors play "${CONTENT}" --autopilot --seed 5 --record "${recording}" --json "${WORK}/run.json")
expect_start("${output}" "seed 5: ")
file(READ "${WORK}/run.json" json)
string(JSON frames GET "${json}" runs 0 frames)

run(0 output errors replay "${recording}")
expect_start("${output}" "replay matches ${recording}: ${frames} frames, ")
string(REGEX MATCH "final hash [0-9a-f]+\n$" hashLine "${output}")
if(hashLine STREQUAL "")
  message(FATAL_ERROR "expected the final hash to end the line, found:\n${output}")
endif()

# The same recording named with its content elsewhere plays as well.
file(COPY "${CONTENT}/" DESTINATION "${WORK}/moved-content")
run(0 output errors replay "${recording}" --content "${WORK}/moved-content")
expect_start("${output}" "replay matches ${recording}: ${frames} frames, ")

# A recording that cannot be written is named after the line of the run, which was played.
file(WRITE "${WORK}/a-file" "")
run(1 output errors play "${CONTENT}" --autopilot --seed 5 --record "${WORK}/a-file/run.rec")
expect_start("${output}" "seed 5: ")
expect_start("${errors}" "${WORK}/a-file/run.rec: cannot create the directory '${WORK}/a-file': ")

run(1 output errors replay "${recording}" --content "${OTHER}")
expect_start("${errors}" "${recording}: was recorded with other content than ${OTHER} (expected the same files; --content DIR names where they are now)\n")
file(REMOVE_RECURSE "${WORK}")
