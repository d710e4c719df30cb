# The content folder in the build tree: assets/ (scenes, prefabs, art, settings.json) staged at
# ${WARDROBE_CONTENT_DIR}, beside the sounds that the synthesiser writes into its sounds/. The
# staged folder is laid out as an installed one and is what `cmake --install` copies, so the
# built game and the installed game read the same files the same way.
file(GLOB_RECURSE wardrobe_authored_files CONFIGURE_DEPENDS RELATIVE ${WARDROBE_ASSETS_DIR}
     ${WARDROBE_ASSETS_DIR}/scenes/*.json ${WARDROBE_ASSETS_DIR}/prefabs/*.json
     ${WARDROBE_ASSETS_DIR}/art/*.svg ${WARDROBE_ASSETS_DIR}/art/*.png)
list(APPEND wardrobe_authored_files settings.json)
list(SORT wardrobe_authored_files)

# The list is a file of its own, rewritten only when it changes, so that adding or removing a
# file stages again (and a removed one leaves the staged folder too).
set(wardrobe_content_list ${CMAKE_BINARY_DIR}/content-files.txt)
list(JOIN wardrobe_authored_files "\n" wardrobe_content_lines)
file(CONFIGURE OUTPUT ${wardrobe_content_list} CONTENT "${wardrobe_content_lines}\n" @ONLY)
list(TRANSFORM wardrobe_authored_files PREPEND ${WARDROBE_ASSETS_DIR}/
     OUTPUT_VARIABLE wardrobe_authored_paths)

set(wardrobe_content_stamp ${CMAKE_BINARY_DIR}/content-staged.stamp)
add_custom_command(
  OUTPUT ${wardrobe_content_stamp}
  COMMAND ${CMAKE_COMMAND} -DFROM=${WARDROBE_ASSETS_DIR} -DTO=${WARDROBE_CONTENT_DIR}
          -DLIST=${wardrobe_content_list} -P ${CMAKE_CURRENT_LIST_DIR}/StageContent.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${wardrobe_content_stamp}
  DEPENDS ${wardrobe_authored_paths} ${wardrobe_content_list}
          ${CMAKE_CURRENT_LIST_DIR}/StageContent.cmake
  COMMENT "Staging the content folder in ${WARDROBE_CONTENT_DIR}"
  VERBATIM)
add_custom_target(wardrobe_content ALL DEPENDS ${wardrobe_content_stamp})
