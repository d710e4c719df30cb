cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix, moves the prefix, and runs the game from there:
#   -DBUILD=...  -DSOURCE=...   the build and source folders (neither may be named in the binary)
#   -DWORK=...                  a scratch folder (emptied first)
#   -DBINDIR=games -DDATADIR=share -DCONTENT=share/wardrobe   the install layout
#   -DINSTALLED_CONTENT=...     the content folder under the configured install prefix
#   -DSANITIZED=ON|OFF          a sanitizer build (its checks carry their source files' paths)
# Called as: cmake -DBUILD=... ... -P InstallRelocated.cmake

function(fail what)
  message(FATAL_ERROR "install.relocated: ${what}")
endfunction()

# Runs the command; fails unless it exits with `status` and prints a line matching `line`.
function(expect status line)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT got STREQUAL status)
    fail("`${ARGN}` exited ${got}, expected ${status}:\n${out}")
  endif()
  string(REGEX MATCH "(^|\n)${line}(\n|$)" found "${out}")
  if(found STREQUAL "")
    fail("`${ARGN}` printed no line matching \"${line}\":\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/first
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  fail("cmake --install failed (${installed})")
endif()
# Moved, as a packaged tree unpacked elsewhere would be: nothing may point at the first prefix.
file(MAKE_DIRECTORY ${WORK}/elsewhere)
file(RENAME ${WORK}/first ${WORK}/elsewhere/prefix)
set(prefix ${WORK}/elsewhere/prefix)
set(wardrobe ${prefix}/${BINDIR}/wardrobe)

foreach(file ${BINDIR}/wardrobe ${CONTENT}/settings.json ${CONTENT}/scenes/Title.json
             ${CONTENT}/sounds/music.ogg ${CONTENT}/sounds/click.wav
             ${DATADIR}/applications/wardrobe.desktop
             ${DATADIR}/icons/hicolor/scalable/apps/wardrobe.svg)
  if(NOT EXISTS ${prefix}/${file})
    fail("${file} is not installed")
  endif()
endforeach()

# No folder of the source or build tree is named in the installed binary (a path baked in at
# build time would break the moved, or packaged, game). A sanitizer build is never shipped, and
# GCC writes the source path of every check it adds whatever the prefix maps say.
set(folders ${BUILD} ${SOURCE})
if(SANITIZED)
  set(folders "")
endif()
foreach(folder IN LISTS folders)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${folder}")
  file(STRINGS ${wardrobe} named REGEX "${pattern}")
  if(named)
    list(GET named 0 first)
    fail("the installed binary names ${folder}: \"${first}\"")
  endif()
endforeach()

# Run from a folder that holds no content, so that only the lookup beside the executable can
# find it.
file(MAKE_DIRECTORY ${WORK}/cwd)
set(run ${CMAKE_COMMAND} -E chdir ${WORK}/cwd)
expect(0 "[0-9]+ files checked, no problems" ${run} ${wardrobe} check)
expect(0 "wardrobe: wrote ${WORK}/title.png .*" ${run} ${wardrobe} shot Title ${WORK}/title.png 5)
file(SIZE ${WORK}/title.png shot_bytes)
if(shot_bytes LESS 10000)
  fail("the screenshot of Title is only ${shot_bytes} bytes")
endif()

# `--assets DIR` wins over the content beside the executable: a copy without the title scene
# cannot show it, and `check` finds the broken scene in the copy only.
file(COPY ${prefix}/${CONTENT}/ DESTINATION ${WORK}/copy)
file(REMOVE ${WORK}/copy/scenes/Title.json)
file(WRITE ${WORK}/copy/scenes/Menu.json "{ not json")
expect(1 "  scenes/Title.json: no scene file for \"Title\""
       ${run} ${wardrobe} shot Title ${WORK}/none.png --assets ${WORK}/copy)
expect(1 "wardrobe: the scene \"Title\" cannot be loaded:"
       ${run} ${wardrobe} play --frames 1 --assets ${WORK}/copy)
expect(1 "scenes/Menu.json: not valid JSON at line 1, column [0-9]+: .*"
       ${run} ${wardrobe} check --assets ${WORK}/copy)
expect(1 "  scenes/Menu.json: not valid JSON at line 1, column [0-9]+: .*"
       ${run} ${wardrobe} shot Menu ${WORK}/none.png --assets ${WORK}/copy)

# The executable alone, away from its content (and with none under the configured prefix),
# says where it looked.
if(NOT EXISTS ${INSTALLED_CONTENT}/settings.json)
  file(COPY ${wardrobe} DESTINATION ${WORK}/alone/bin)
  expect(1 "wardrobe: no content folder .* in ${WORK}/alone/share/wardrobe, .*"
         ${run} ${WORK}/alone/bin/wardrobe check)
endif()
file(REMOVE_RECURSE ${WORK})
