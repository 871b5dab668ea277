# A fuzz target's smoke run, as ctest runs it: the seed corpus and the
# regression inputs are replayed, then RUNS inputs are fuzzed from seed
# 1. New inputs go to WORK, emptied first, so each run starts alike and the
# source tree is never written to.
#   cmake -DFUZZER=<binary> -DRUNS=<n> -DWORK=<dir> -DCORPORA=<dir;dir> -P smoke.cmake
if(DEFINED MISSING)
  message(FATAL_ERROR "The fuzz target could not be built: ${MISSING} is missing; "
                      "scripts/deps.sh installs it.")
endif()

if(NOT EXISTS ${FUZZER})
  message(FATAL_ERROR "${FUZZER} is not built: the fuzz targets are outside `all`; "
                      "build them with: cmake --build <build dir> --target fuzz")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
set(corpora "")
foreach(dir IN LISTS CORPORA)
  if(IS_DIRECTORY ${dir})
    list(APPEND corpora ${dir})
  endif()
endforeach()

execute_process(
  COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -max_len=512 -timeout=10 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${corpora}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message("${output}")
  message(FATAL_ERROR "The fuzz smoke run failed (${result}); the input "
                      "that failed is in ${WORK}.")
endif()
# On success only the summary: runs, speed, coverage.
string(REGEX MATCHALL "#[0-9]+[ \t]+(INITED|DONE)[^\n]*|stat::[^\n]*" summary "${output}")
list(JOIN summary "\n" summary)
message("${summary}")
