# What makes the browser build an installable app that plays offline, written into
# WARDROBE_WEB_DIR beside the game (included by web/CMakeLists.txt):
#   - the PNG icons of the web app manifest and the Apple touch icon, drawn from the game's icon
#     (WARDROBE_ICON_SVG, packaging/wardrobe.svg, which the desktop's icons come from too)
#     by rsvg-convert (librsvg2-bin) at build time;
#   - the web app manifest, the page's loader and its style;
#   - last, once everything else is in the folder: files.json, the size and SHA-256 of every
#     file the page serves, which the loader checks before use, and sw.js, the service worker
#     with the same list and a cache name made from it (web/PageFiles.cmake writes both).
#
# The list is read from the folder itself, never kept by hand: whatever another target writes
# there (more content packages, say) is listed, as long as wardrobe_page is built after it.
# wardrobe_page depends on the game and on every target defined in web/ (added at the end of
# this folder's CMakeLists.txt, so targets defined after this include count too); the `web`
# build preset builds it.
find_program(WARDROBE_RSVG_CONVERT rsvg-convert REQUIRED)

set(wardrobe_icon_svg "${WARDROBE_ICON_SVG}")
# The icon's own lavender fills a maskable icon's edge (a launcher may crop it to any shape
# inside the middle 80%) and the Apple touch icon's corners.
set(wardrobe_icon_background "#ece4fb")

set(wardrobe_icons)
# name, width, extra rsvg-convert options
function(wardrobe_icon name size)
  set(out "${WARDROBE_WEB_DIR}/${name}")
  add_custom_command(OUTPUT "${out}"
    COMMAND "${WARDROBE_RSVG_CONVERT}" ${ARGN} -w ${size} -h ${size} -o "${out}" "${wardrobe_icon_svg}"
    DEPENDS "${wardrobe_icon_svg}"
    COMMENT "Drawing the page's icon ${name}" VERBATIM)
  set(wardrobe_icons ${wardrobe_icons} "${out}" PARENT_SCOPE)
endfunction()
wardrobe_icon(icon-192.png 192)
wardrobe_icon(icon-512.png 512)
# The maskable one: the icon in the middle 80% of a square of its own background colour.
wardrobe_icon(icon-maskable-512.png 410 --page-width 512 --page-height 512 --left 51 --top 51
              -b "${wardrobe_icon_background}")
# iOS rounds the corners itself and shows no transparency.
wardrobe_icon(apple-touch-icon.png 180 -b "${wardrobe_icon_background}")

# The manifest says the game's summary (packaging/Release.cmake), as the menu entry does.
configure_file(manifest.webmanifest "${WARDROBE_WEB_DIR}/manifest.webmanifest" @ONLY)
set(wardrobe_page_sources loader.js page.css)
set(wardrobe_page_copies)
foreach(file ${wardrobe_page_sources})
  add_custom_command(OUTPUT "${WARDROBE_WEB_DIR}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/${file}" "${WARDROBE_WEB_DIR}/${file}"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${file}" VERBATIM)
  list(APPEND wardrobe_page_copies "${WARDROBE_WEB_DIR}/${file}")
endforeach()

# Runs on every build (it takes a moment): it reads what is in the folder now.
add_custom_target(wardrobe_page ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${WARDROBE_WEB_DIR}
          -DWORKER_TEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/sw.js
          -P "${CMAKE_CURRENT_SOURCE_DIR}/PageFiles.cmake"
  DEPENDS ${wardrobe_icons} ${wardrobe_page_copies}
          "${CMAKE_CURRENT_SOURCE_DIR}/sw.js" "${CMAKE_CURRENT_SOURCE_DIR}/PageFiles.cmake"
  COMMENT "Listing the page's files with their sizes and SHA-256 (files.json, sw.js)" VERBATIM)
add_dependencies(wardrobe_page wardrobe)

# At the end of web/: every other target of this folder is built before the list is made.
function(wardrobe_page_after_web_targets)
  get_property(targets DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
  list(REMOVE_ITEM targets wardrobe_page)
  if(targets)
    add_dependencies(wardrobe_page ${targets})
  endif()
endfunction()
cmake_language(DEFER CALL wardrobe_page_after_web_targets)
