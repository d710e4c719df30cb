# Runs `wardrobe` once and compares its exit status and output with what a file's header asks:
#   # exit: N        the exit status (0 when not given)
#   # output: TEXT   a line the output (stdout and stderr together) must hold; may repeat
# Called as: cmake -DWARDROBE=exe -DARGS="a|b|c" -DEXPECT=file -P ExpectOutput.cmake
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND "${WARDROBE}" ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

# CMake lists are split at semicolons, so they are kept out of the way while lines are compared.
file(READ "${EXPECT}" header)
string(REPLACE ";" "<semicolon>" header "${header}")
string(REPLACE ";" "<semicolon>" output "${output}")
set(output "\n${output}")

set(wanted_status 0)
string(REGEX MATCH "(^|\n)# exit: ([0-9]+)" found "${header}")
if(found)
  set(wanted_status "${CMAKE_MATCH_2}")
endif()

set(failed FALSE)
if(NOT status STREQUAL wanted_status)
  message(SEND_ERROR "exit status ${status}, expected ${wanted_status}")
  set(failed TRUE)
endif()
string(REGEX MATCHALL "(^|\n)# output: [^\n]*" lines "${header}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n?# output: " "" line "${line}")
  string(FIND "${output}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the output lacks the line:\n${line}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  string(REPLACE "<semicolon>" ";" output "${output}")
  message(FATAL_ERROR "output of wardrobe ${ARGS}:${output}")
endif()
