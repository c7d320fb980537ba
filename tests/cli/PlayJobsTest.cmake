# Runs played side by side report exactly what they report one after another, in the same
# order, and each keeps its save in its own data directory under --data.
# Run as: cmake -DCLI=<velmora-cli> -DWORK=<scratch dir> -DCONTENT=<a quickly won fixture> -P <this file>
file(REMOVE_RECURSE "${WORK}")

function(play jobs)
  execute_process(COMMAND "${CLI}" play "${CONTENT}" --autopilot --runs 6 --seed 3 --jobs ${jobs}
                          --data "${WORK}/data-${jobs}" --json "${WORK}/runs-${jobs}.json"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "--jobs ${jobs}: exit ${result}\nstdout:\n${output}\nstderr:\n${errors}")
  endif()
  file(READ "${WORK}/runs-${jobs}.json" document)
  string(JSON runs GET "${document}" runs)
  set(runs${jobs} "${runs}" PARENT_SCOPE)
  set(lines${jobs} "${output}" PARENT_SCOPE)
endfunction()

play(1)
play(3)
if(NOT runs1 STREQUAL runs3 OR NOT lines1 STREQUAL lines3)
  message(FATAL_ERROR "--jobs 3 played other runs than --jobs 1:\n${lines1}\n${runs1}\n---\n${lines3}\n${runs3}")
endif()
# More parallel runs than a machine has threads for are no more than the runs and cores.
play(100000)
if(NOT runs1 STREQUAL runs100000)
  message(FATAL_ERROR "--jobs 100000 played other runs than --jobs 1:\n${lines100000}")
endif()
string(JSON outcome GET "${runs1}" 0 outcome)
string(JSON seed GET "${runs1}" 5 seed)
if(NOT outcome STREQUAL "win" OR NOT seed EQUAL 8)
  message(FATAL_ERROR "expected six won runs from seed 3, found:\n${runs1}")
endif()
string(JSON pilot GET "${runs1}" 0 pilot)
if(NOT pilot STREQUAL "perfect")
  message(FATAL_ERROR "a run without --pilot is flown by the perfect pilot, found '${pilot}'")
endif()
foreach(seed RANGE 3 8)
  if(NOT EXISTS "${WORK}/data-3/Ship-${seed}/data/player-save.json")
    message(FATAL_ERROR "the run of seed ${seed} kept no save in its data directory")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
