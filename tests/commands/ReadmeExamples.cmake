cmake_minimum_required(VERSION 3.25)
# README's examples come from runs, and this checks that they still do:
#   - a block after a line "<!-- output of: wardrobe ARGS... -->" is what `wardrobe ARGS...`
#     prints (stdout and stderr), word for word, run in the source folder;
#   - a block after "<!-- scenario -->" is a scenario that `wardrobe run` passes;
#   - every option that a command's --help lists appears in README.
# Called as: cmake -DWARDROBE=exe -DREADME=README.md -DSOURCE=dir -DSCRATCH=dir
#            -P ReadmeExamples.cmake
file(READ ${README} readme)
set(failed FALSE)

# The fenced block that follows position `at` of the text.
function(block_after at out)
  string(SUBSTRING "${readme}" ${at} -1 rest)
  string(FIND "${rest}" "```\n" open)
  math(EXPR open "${open} + 4")
  string(SUBSTRING "${rest}" ${open} -1 rest)
  string(FIND "${rest}" "```" close)
  string(SUBSTRING "${rest}" 0 ${close} block)
  set(${out} "${block}" PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "<!-- output of: wardrobe [^>]* -->" runs "${readme}")
list(LENGTH runs run_count)
if(run_count EQUAL 0)
  message(FATAL_ERROR "README has no \"<!-- output of: wardrobe ... -->\" example")
endif()
foreach(marker IN LISTS runs)
  string(FIND "${readme}" "${marker}" at)
  block_after(${at} block)
  string(REGEX REPLACE "^<!-- output of: wardrobe (.*) -->$" "\\1" words "${marker}")
  separate_arguments(words UNIX_COMMAND "${words}")
  execute_process(COMMAND ${WARDROBE} ${words} WORKING_DIRECTORY ${SOURCE}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT block STREQUAL output)
    message(SEND_ERROR "README's example of `wardrobe ${words}` differs from what it prints:\n"
                       "${output}README has:\n${block}")
    set(failed TRUE)
  endif()
endforeach()

string(REGEX MATCHALL "<!-- scenario -->" scenarios "${readme}")
set(offset 0)
set(number 0)
foreach(marker IN LISTS scenarios)
  string(SUBSTRING "${readme}" ${offset} -1 rest)
  string(FIND "${rest}" "${marker}" at)
  math(EXPR at "${at} + ${offset}")
  math(EXPR offset "${at} + 1")
  block_after(${at} block)
  math(EXPR number "${number} + 1")
  file(WRITE ${SCRATCH}/readme-${number}.scenario "${block}")
  execute_process(COMMAND ${WARDROBE} run ${SCRATCH}/readme-${number}.scenario
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "README's scenario example ${number} fails:\n${output}")
    set(failed TRUE)
  endif()
endforeach()

# The commands are the words of the help's "commands:" list.
execute_process(COMMAND ${WARDROBE} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "\n  [a-z]+  " entries "${help}")
foreach(entry IN LISTS entries)
  string(STRIP "${entry}" command)
  execute_process(COMMAND ${WARDROBE} ${command} --help OUTPUT_VARIABLE command_help)
  string(REGEX MATCHALL "\n  (-h, )?--[a-z]+" options "${command_help}")
  foreach(option IN LISTS options)
    string(REGEX REPLACE "^\n  (-h, )?" "" option "${option}")
    string(REGEX MATCH "[^a-z-]${option}[^a-z-]" mentioned "${readme}")
    if(mentioned STREQUAL "")
      message(SEND_ERROR "README does not mention ${option} of `wardrobe ${command}`")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "README's examples or options do not match the program")
endif()
