# A play stopped by SIGTERM or SIGINT finishes the runs under way, writes the runs finished
# to --json marked as interrupted, leaves no temporary data directory behind and exits as a
# process stopped by that signal does (128 + its number).
# Run as: cmake -DCLI=<velmora-cli> -DWORK=<scratch dir> -DCONTENT=<a quickly won fixture> -P <this file>
file(REMOVE_RECURSE "${WORK}")

foreach(signal TERM INT)
  file(MAKE_DIRECTORY "${WORK}/tmp-${signal}")
  # env replaces itself with the tool, so the signal reaches the tool itself.
  execute_process(COMMAND timeout --preserve-status -s ${signal} 2
                          env "TMPDIR=${WORK}/tmp-${signal}"
                          "${CLI}" play "${CONTENT}" --autopilot --runs 100000 --jobs 2 --json "${WORK}/runs-${signal}.json"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(expectedCode 143)
  if(signal STREQUAL "INT")
    set(expectedCode 130)
  endif()
  if(NOT result EQUAL expectedCode OR NOT errors MATCHES "^velmora-cli: SIG${signal}: stopped after [0-9]+ of 100000 runs\n$")
    message(FATAL_ERROR "SIG${signal}: exit ${result} (expected ${expectedCode})\nstderr:\n${errors}")
  endif()
  if(NOT EXISTS "${WORK}/runs-${signal}.json")
    message(FATAL_ERROR "SIG${signal}: no --json file was written")
  endif()
  file(READ "${WORK}/runs-${signal}.json" document)
  string(JSON interrupted GET "${document}" interrupted)
  string(JSON runCount LENGTH "${document}" runs)
  string(REGEX MATCHALL "seed [0-9]+:" lines "${output}")
  list(LENGTH lines lineCount)
  if(NOT interrupted OR runCount EQUAL 0 OR NOT runCount EQUAL lineCount)
    message(FATAL_ERROR "SIG${signal}: interrupted ${interrupted}, ${runCount} runs in the JSON, ${lineCount} printed")
  endif()
  file(GLOB left "${WORK}/tmp-${signal}/*")
  if(left)
    message(FATAL_ERROR "SIG${signal}: temporary data directories were left behind: ${left}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
