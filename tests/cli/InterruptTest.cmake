# A play stopped by SIGTERM or SIGINT finishes the runs under way, writes the runs finished
# to --json marked as interrupted, leaves no temporary data directory behind and exits as a
# process stopped by that signal does (128 + its number).
# Run as: cmake -DCLI=<velmora-cli> -DWORK=<scratch dir> -DCONTENT=<a quickly won fixture> -P <this file>
file(REMOVE_RECURSE "${WORK}")

# Starts a long play, waits for its first finished run (a busy machine may take a while),
# sends the signal and prints the tool's exit status.
set(stop [=[
TMPDIR="$5" "$1" play "$2" --autopilot --runs 100000 --jobs 2 --json "$3" >"$3.out" 2>"$3.err" &
tool=$!
waited=0
until grep -q '^seed ' "$3.out"; do
  sleep 0.1
  waited=$((waited + 1))
  if [ "$waited" -ge 1200 ]; then kill -KILL "$tool"; exit 1; fi
done
kill -s "$4" "$tool"
wait "$tool"
echo $?
]=])

foreach(signal TERM INT)
  file(MAKE_DIRECTORY "${WORK}/tmp-${signal}")
  set(json "${WORK}/runs-${signal}.json")
  execute_process(COMMAND sh -c "${stop}" stop "${CLI}" "${CONTENT}" "${json}" ${signal} "${WORK}/tmp-${signal}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(READ "${json}.out" output)
  file(READ "${json}.err" errors)
  set(expectedStatus 143)
  if(signal STREQUAL "INT")
    set(expectedStatus 130)
  endif()
  if(NOT result EQUAL 0 OR NOT status EQUAL expectedStatus
     OR NOT errors MATCHES "^velmora-cli: SIG${signal}: stopped after [0-9]+ of 100000 runs\n$")
    message(FATAL_ERROR "SIG${signal}: exit ${status} (expected ${expectedStatus})\nstderr:\n${errors}")
  endif()
  if(NOT EXISTS "${json}")
    message(FATAL_ERROR "SIG${signal}: no --json file was written")
  endif()
  file(READ "${json}" document)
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
