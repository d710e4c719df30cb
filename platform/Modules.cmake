# The walls between the engine's modules, held by the build: each module is its own library, and
# its PUBLIC include folder (made in the build tree) holds its own folder alone, under the
# spelling every file uses ("platform/core/Engine.h"). A source sees the headers of the modules
# it links, and no other: an include across a wall the design does not allow names a file that
# is not on its include path, and the build stops there. docs/modules.dot draws the modules and
# the links they are allowed.

# wardrobe_include_folder(TARGET SCOPE FOLDER): puts FOLDER (relative to the source root, e.g.
# platform/core) on TARGET's include path with that spelling, and nothing beside it.
function(wardrobe_include_folder target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# wardrobe_module(NAME [EXCLUDE FILE...]): the static library wardrobe_NAME of every .cpp in
# platform/NAME (a new file there belongs to it at the next build), with platform/NAME as its
# public headers; its links are given after it, PUBLIC where its headers include the other
# module's, else PRIVATE.
function(wardrobe_module name)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "" "EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/${name}/*.cpp)
  foreach(excluded IN LISTS module_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/platform/${name}/${excluded})
  endforeach()
  add_library(wardrobe_${name} STATIC ${sources})
  wardrobe_include_folder(wardrobe_${name} PUBLIC platform/${name})
  target_link_libraries(wardrobe_${name} PUBLIC wardrobe_options)
endfunction()
