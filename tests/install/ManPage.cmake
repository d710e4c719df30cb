cmake_minimum_required(VERSION 3.25)
# Holds the manual page (packaging/wardrobe.6) to what `wardrobe --help` says: every command it
# lists and every option of every command's --help is documented there, and the page names no
# option that no command takes.
#   -DWARDROBE=...   the wardrobe executable
#   -DPAGE=...       the manual page's source
# Called as: cmake -DWARDROBE=... -DPAGE=... -P ManPage.cmake

function(fail what)
  message(FATAL_ERROR "manpage: ${what}")
endfunction()

function(help_of out)
  execute_process(COMMAND ${WARDROBE} ${ARGN} --help RESULT_VARIABLE got OUTPUT_VARIABLE text
                  ERROR_VARIABLE text)
  if(NOT got EQUAL 0)
    fail("`wardrobe ${ARGN} --help` exited ${got}:\n${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${PAGE} page)
# roff writes a hyphen of an option as \-.
string(REPLACE "\\-" "-" page "${page}")

help_of(main)
string(REGEX MATCHALL "\n  [a-z]+  " listed "${main}")
if(NOT listed)
  fail("`wardrobe --help` lists no command:\n${main}")
endif()
set(options --help --version)
foreach(entry IN LISTS listed)
  string(STRIP "${entry}" command)
  string(FIND "${page}" ".B ${command}\n" at)
  if(at EQUAL -1)
    fail("the manual page has no entry for the command ${command}")
  endif()
  help_of(text ${command})
  string(REGEX MATCHALL "--[a-z]+" taken "${text}")
  list(APPEND options ${taken})
endforeach()
list(REMOVE_DUPLICATES options)
foreach(option IN LISTS options)
  string(FIND "${page}" "${option}" at)
  if(at EQUAL -1)
    fail("the manual page does not document ${option}")
  endif()
endforeach()

string(REGEX MATCHALL "--[a-z]+" documented "${page}")
list(REMOVE_DUPLICATES documented)
foreach(option IN LISTS documented)
  if(NOT option IN_LIST options)
    fail("the manual page documents ${option}, which no command's --help lists")
  endif()
endforeach()
