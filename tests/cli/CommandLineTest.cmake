# The command line as a new user meets it: help, wrong arguments, a directory
# without a project file. Run as: cmake -DCLI=<velmora-cli> -DWORK=<scratch dir> -P <this file>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/no-project")

# Runs the tool with the arguments and checks the exit code and how each stream begins.
function(expect arguments code outputStart errorsStart)
  execute_process(COMMAND "${CLI}" ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(FIND "${output}" "${outputStart}" outputAt)
  string(FIND "${errors}" "${errorsStart}" errorsAt)
  set(emptyOk TRUE)
  if(outputStart STREQUAL "" AND NOT output STREQUAL "")
    set(emptyOk FALSE)
  endif()
  if(errorsStart STREQUAL "" AND NOT errors STREQUAL "")
    set(emptyOk FALSE)
  endif()
  if(NOT result EQUAL code OR NOT outputAt EQUAL 0 OR NOT errorsAt EQUAL 0 OR NOT emptyOk)
    message(FATAL_ERROR "velmora-cli ${arguments}: exit ${result} (expected ${code})\n"
                        "stdout:\n${output}\nexpected to begin with:\n${outputStart}\n"
                        "stderr:\n${errors}\nexpected to begin with:\n${errorsStart}")
  endif()
endfunction()

foreach(help "--help" "-h" "help" "run;${WORK};--help")
  expect("${help}" 0 "usage:\n" "")
endforeach()
expect("" 2 "" "velmora-cli: expected a command\n\nusage:\n")
expect("play;${WORK}" 2 "" "velmora-cli: unknown command 'play'\n\nusage:\n")
expect("run" 2 "" "velmora-cli: 'run' expects a content directory\n\nusage:\n")
expect("run;${WORK};--fps;30" 2 "" "velmora-cli: unknown option '--fps'\n\nusage:\n")
expect("run;${WORK};--seconds;abc" 2 "" "velmora-cli: --seconds expects a number of seconds, found 'abc'\n\nusage:\n")
expect("run;${WORK};--seconds" 2 "" "velmora-cli: --seconds expects a number of seconds, found nothing\n\nusage:\n")
expect("run;${WORK};--seed;-1" 2 "" "velmora-cli: --seed expects a whole number, found '-1'\n\nusage:\n")
expect("run;${WORK};--seed;1;--seed;2" 2 "" "velmora-cli: --seed is given twice\n\nusage:\n")
expect("check-content;${WORK};extra" 2 "" "velmora-cli: unexpected argument 'extra'\n\nusage:\n")
expect("check-content;${WORK}/no-project" 1 "" "project.json: /: expected the project settings file\n")
expect("run;${WORK}/no-project" 1 "" "project.json: /: expected the project settings file\n")
file(REMOVE_RECURSE "${WORK}")
