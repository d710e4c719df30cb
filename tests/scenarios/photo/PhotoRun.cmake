# Runs photo.scenario through `wardrobe run` with HOME in a scratch folder, for each way the
# pictures folder is found or cannot be used, and looks at what was written.
#   cmake -DWARDROBE=... -DSCRATCH=... -P PhotoRun.cmake
set(scenario ${CMAKE_CURRENT_LIST_DIR}/photo.scenario)

# run_photos(HOME OUTPUT): the scenario with that home folder (XDG_CONFIG_HOME unset).
function(run_photos home output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${home} --unset=XDG_CONFIG_HOME
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${WARDROBE} run --log ${scenario}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "wardrobe run exited ${status} with home ${home}:\n${out}${err}")
  endif()
  if(NOT out MATCHES "[0-9]+ steps passed")
    message(FATAL_ERROR "the scenario did not pass with home ${home}:\n${out}${err}")
  endif()
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

# expect_photos(FOLDER): two PNG photos of 720 x 1280 in FOLDER, named by the second they were
# taken in (-2 when two share one), and nothing else.
function(expect_photos folder)
  file(GLOB names RELATIVE ${folder} ${folder}/*)
  list(LENGTH names count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected two photos in ${folder}, found: ${names}")
  endif()
  foreach(name IN LISTS names)
    # CMake's regular expressions have no counts: eight digits, a dash, six digits.
    if(NOT name MATCHES "^wardrobe-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9](-2)?\\.png$")
      message(FATAL_ERROR "expected a photo's name, found ${folder}/${name}")
    endif()
    file(READ ${folder}/${name} head LIMIT 24 HEX)
    # The PNG signature, then the header chunk's width and height.
    if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452000002d000000500$")
      message(FATAL_ERROR "expected a 720 x 1280 PNG in ${folder}/${name}, found ${head}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})

# No user-dirs.dirs: $HOME/Pictures, the folder made.
run_photos(${SCRATCH}/plain out)
expect_photos(${SCRATCH}/plain/Pictures/Wardrobe)

# A user-dirs.dirs as xdg-user-dirs-update writes it, quoted and from $HOME.
file(WRITE ${SCRATCH}/named/.config/user-dirs.dirs
     "# This file is written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
     "XDG_PICTURES_DIR=\"$HOME/Bilder und Fotos\"\n")
run_photos(${SCRATCH}/named out)
expect_photos("${SCRATCH}/named/Bilder und Fotos/Wardrobe")

# A relative path is ignored, as the rules say: $HOME/Pictures again.
file(WRITE ${SCRATCH}/relative/.config/user-dirs.dirs "XDG_PICTURES_DIR=\"Bilder\"\n")
run_photos(${SCRATCH}/relative out)
expect_photos(${SCRATCH}/relative/Pictures/Wardrobe)
if(EXISTS ${SCRATCH}/relative/Bilder)
  message(FATAL_ERROR "a relative XDG_PICTURES_DIR was used")
endif()

# A pictures folder that cannot be used (a file in its place): the game goes on, each press
# says so in one line naming the folder, and nothing is written.
file(WRITE ${SCRATCH}/blocked/Pictures "not a folder")
run_photos(${SCRATCH}/blocked out)
string(REGEX MATCHALL "cannot save the photo in ${SCRATCH}/blocked/Pictures/Wardrobe: [^\n]+"
       lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected one line for each of two photos not saved, found:\n${out}")
endif()
file(GLOB_RECURSE left ${SCRATCH}/blocked/*)
if(NOT left STREQUAL "${SCRATCH}/blocked/Pictures")
  message(FATAL_ERROR "expected nothing written, found: ${left}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
