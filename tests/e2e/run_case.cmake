# Runs one program on one case and compares its standard output byte for byte
# with the expected file.
#   -DPROGRAM=<path> -DINPUT=<case.in> -DEXPECTED=<case.out> [-DARGS_FILE=<case.args>]
#   [-DJOBS=<N>]
# A case with an .args file passes its first line as the one argument; its
# standard input is still the .in file when there is one, else empty.
# With JOBS, the program runs with "-j JOBS" first, which changes no byte.
set(command "${PROGRAM}")
if(DEFINED JOBS)
  list(APPEND command -j ${JOBS})
endif()
if(DEFINED ARGS_FILE AND EXISTS "${ARGS_FILE}")
  file(READ "${ARGS_FILE}" argument)
  string(REGEX REPLACE "\r?\n$" "" argument "${argument}")
  list(APPEND command "${argument}")
endif()
if(NOT EXISTS "${INPUT}")
  set(INPUT /dev/null)
endif()
execute_process(
    COMMAND ${command}
    INPUT_FILE "${INPUT}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs\n--- expected\n${expected}\n--- actual\n${actual}\n---")
endif()
