cmake_minimum_required(VERSION 3.25)
# Copies the authored content files named in LIST (one path a line, relative to FROM) into TO,
# only those that differ, and removes from TO's scenes/, prefabs/ and art/ what LIST no longer
# names. TO's sounds/ belongs to the synthesiser and is left alone.
#   cmake -DFROM=assets -DTO=build/share/wardrobe -DLIST=content-files.txt -P StageContent.cmake
file(STRINGS ${LIST} wanted)
foreach(file IN LISTS wanted)
  cmake_path(GET file PARENT_PATH folder)
  file(MAKE_DIRECTORY ${TO}/${folder})
  file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()
file(GLOB_RECURSE staged RELATIVE ${TO} ${TO}/scenes/* ${TO}/prefabs/* ${TO}/art/*)
foreach(file IN LISTS staged)
  if(NOT file IN_LIST wanted)
    file(REMOVE ${TO}/${file})
  endif()
endforeach()
