cmake_minimum_required(VERSION 3.25)
# Makes the packages with cpack, checks what the .deb holds and needs, and runs the game from
# the unpacked .deb and .tar.gz (each unpacked where it was never installed):
#   -DCPACK=...        the cpack program
#   -DBUILD=...        the build folder (its CPackConfig.cmake)
#   -DWORK=...         a scratch folder (emptied first)
#   -DVALIDATE=...     desktop-file-validate, or empty when it is not there
# Called as: cmake -DBUILD=... -DWORK=... -P PackageContents.cmake

function(fail what)
  message(FATAL_ERROR "package.contents: ${what}")
endfunction()

function(run_ok)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT got EQUAL 0)
    fail("`${ARGN}` exited ${got}:\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
run_ok(${CPACK} --config ${BUILD}/CPackConfig.cmake -B ${WORK})
file(GLOB deb ${WORK}/wardrobe_*.deb)
file(GLOB tgz ${WORK}/wardrobe-*.tar.gz)
if(NOT deb OR NOT tgz)
  fail("cpack made no .deb or no .tar.gz in ${WORK}")
endif()

run_ok(dpkg-deb --contents ${deb})
foreach(file ./usr/bin/wardrobe ./usr/share/wardrobe/settings.json
             ./usr/share/wardrobe/scenes/Title.json ./usr/share/wardrobe/sounds/music.ogg
             ./usr/share/applications/wardrobe.desktop
             ./usr/share/icons/hicolor/scalable/apps/wardrobe.svg)
  string(FIND "${output}" " ${file}\n" at)
  if(at EQUAL -1)
    fail("the .deb holds no ${file}:\n${output}")
  endif()
endforeach()
run_ok(dpkg-deb --field ${deb} Depends)
foreach(library libsdl2-2.0-0 libsdl2-image-2.0-0)
  string(FIND "${output}" "${library}" at)
  if(at EQUAL -1)
    fail("the .deb does not depend on ${library}: ${output}")
  endif()
endforeach()

# Unpacked, not installed: the game finds its content beside itself in either tree.
run_ok(dpkg-deb --extract ${deb} ${WORK}/deb)
run_ok(${WORK}/deb/usr/bin/wardrobe check)
file(MAKE_DIRECTORY ${WORK}/tgz)
run_ok(${CMAKE_COMMAND} -E chdir ${WORK}/tgz ${CMAKE_COMMAND} -E tar xzf ${tgz})
file(GLOB unpacked ${WORK}/tgz/wardrobe-*)
run_ok(${unpacked}/bin/wardrobe shot Title ${WORK}/title.png 5)
if(NOT EXISTS ${WORK}/title.png)
  fail("the game of the .tar.gz wrote no screenshot")
endif()

if(VALIDATE)
  run_ok(${VALIDATE} ${WORK}/deb/usr/share/applications/wardrobe.desktop)
endif()
file(REMOVE_RECURSE ${WORK})
