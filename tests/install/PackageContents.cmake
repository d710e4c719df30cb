cmake_minimum_required(VERSION 3.25)
# Makes the packages with cpack, checks what the .deb holds and needs, and runs the game from
# the unpacked .deb and .tar.gz (each unpacked where it was never installed):
#   -DCPACK=...        the cpack program
#   -DBUILD=...        the build folder (its CPackConfig.cmake)
#   -DWORK=...         a scratch folder (emptied first)
#   -DVALIDATE=...     desktop-file-validate
#   -DLINTIAN=...      lintian, which must find no error and no warning in the .deb
#   -DAPPSTREAMCLI=... appstreamcli, which must accept the AppStream data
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

foreach(tool LINTIAN APPSTREAMCLI VALIDATE)
  if(NOT ${tool})
    fail("${tool} is not installed (scripts/setup installs lintian, appstream and desktop-file-utils)")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
run_ok(${CPACK} --config ${BUILD}/CPackConfig.cmake -B ${WORK})
file(GLOB deb ${WORK}/wardrobe_*.deb)
file(GLOB tgz ${WORK}/wardrobe-*.tar.gz)
if(NOT deb OR NOT tgz)
  fail("cpack made no .deb or no .tar.gz in ${WORK}")
endif()

run_ok(dpkg-deb --contents ${deb})
set(icons)
foreach(size 48 64 128 256 512)
  list(APPEND icons ./usr/share/icons/hicolor/${size}x${size}/apps/wardrobe.png)
endforeach()
foreach(file ./usr/games/wardrobe ./usr/share/wardrobe/settings.json
             ./usr/share/wardrobe/scenes/Title.json ./usr/share/wardrobe/sounds/music.ogg
             ./usr/share/applications/wardrobe.desktop
             ./usr/share/icons/hicolor/scalable/apps/wardrobe.svg ${icons}
             ./usr/share/metainfo/io.github.wardrobe_game.Wardrobe.metainfo.xml
             ./usr/share/man/man6/wardrobe.6.gz ./usr/share/doc/wardrobe/copyright
             ./usr/share/doc/wardrobe/changelog.gz)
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

foreach(field Section:games Priority:optional)
  string(REPLACE ":" ";" pair ${field})
  list(GET pair 0 name)
  list(GET pair 1 want)
  run_ok(dpkg-deb --field ${deb} ${name})
  string(STRIP "${output}" got)
  if(NOT got STREQUAL want)
    fail("the .deb's ${name} is \"${got}\", not ${want}")
  endif()
endforeach()

# Lintian, as a distribution would run it: no error and no warning (the info tags left are
# overridden, with their reasons, in packaging/debian/lintian-overrides).
# Its scratch files in WORK, which goes at the end (it leaves some in TMPDIR).
file(MAKE_DIRECTORY ${WORK}/lintian-tmp)
run_ok(${CMAKE_COMMAND} -E env TMPDIR=${WORK}/lintian-tmp
       ${LINTIAN} --fail-on error,warning --no-tag-display-limit ${deb})

# Unpacked, not installed: the game finds its content beside itself in either tree.
run_ok(dpkg-deb --extract ${deb} ${WORK}/deb)
run_ok(${WORK}/deb/usr/games/wardrobe check)
file(MAKE_DIRECTORY ${WORK}/tgz)
run_ok(${CMAKE_COMMAND} -E chdir ${WORK}/tgz ${CMAKE_COMMAND} -E tar xzf ${tgz})
file(GLOB unpacked ${WORK}/tgz/wardrobe-*)
run_ok(${unpacked}/games/wardrobe shot Title ${WORK}/title.png 5)
if(NOT EXISTS ${WORK}/title.png)
  fail("the game of the .tar.gz wrote no screenshot")
endif()

run_ok(${VALIDATE} ${WORK}/deb/usr/share/applications/wardrobe.desktop)
# --no-net: the screenshots' addresses are on the project's site, which a test machine may not
# reach; everything else is checked.
run_ok(${APPSTREAMCLI} validate --no-net
       ${WORK}/deb/usr/share/metainfo/io.github.wardrobe_game.Wardrobe.metainfo.xml)
file(REMOVE_RECURSE ${WORK})
