# SDL2_image for the browser build, from the prefix that scripts/web builds. Its CMake config
# asks for the PNG and JPEG libraries even though the stb back end reads those formats itself,
# so empty stand-ins satisfy it; a static-only install names its target
# SDL2_image::SDL2_image-static, which SDL2_image::SDL2_image stands for here as on the desktop.
foreach(wardrobe_stand_in PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${wardrobe_stand_in})
    add_library(${wardrobe_stand_in} INTERFACE IMPORTED)
  endif()
endforeach()
find_package(SDL2_image CONFIG REQUIRED)
if(NOT TARGET SDL2_image::SDL2_image)
  add_library(SDL2_image::SDL2_image INTERFACE IMPORTED)
  set_target_properties(SDL2_image::SDL2_image PROPERTIES
    INTERFACE_LINK_LIBRARIES SDL2_image::SDL2_image-static)
endif()
