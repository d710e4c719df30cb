# Builds one node's probes: every include the diagram lets it see must compile, and every other
# must fail because the header is not on its include path (not for any other reason).
#   cmake -DBUILD_DIR=... -DNODE=core -DFORBIDDEN="ui;fx;..." -DKEEP_GOING="-k" -P ModuleWalls.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target walls_${NODE}_allowed
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NODE} cannot include what docs/modules.dot lets it see:\n${output}")
endif()
if(NOT FORBIDDEN)
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target walls_${NODE}_forbidden
                        -- ${KEEP_GOING}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "${NODE} includes across its walls and builds:\n${output}")
endif()
set(crossed "")
foreach(other IN LISTS FORBIDDEN)
  # GCC: "file: No such file or directory"; clang: "'file' file not found".
  if(NOT output MATCHES "sees_${other}\\.cpp:[0-9]+:[0-9]+: fatal error: [^\n]*(No such file|file not found)")
    list(APPEND crossed ${other})
  endif()
endforeach()
if(crossed)
  message(FATAL_ERROR "${NODE} is not walled off from: ${crossed}\n${output}")
endif()
message(STATUS "${NODE} sees what it may; walled off from: ${FORBIDDEN}")
