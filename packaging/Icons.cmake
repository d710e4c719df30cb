# The game's icon as PNG at the sizes a desktop's hicolor theme and software centres look
# for, made from WARDROBE_ICON_SVG (packaging/wardrobe.svg, the web page's icon too) at build time with rsvg-convert (librsvg2-bin).
#   wardrobe_icon_png(OUT_VAR SIZE)  the rule for one PNG; OUT_VAR names the file made
set(WARDROBE_ICON_SIZES 48 64 128 256 512)
find_program(WARDROBE_RSVG_CONVERT rsvg-convert REQUIRED)

function(wardrobe_icon_png out_var size)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/wardrobe.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND ${WARDROBE_RSVG_CONVERT} --width ${size} --height ${size}
                             --output ${png} ${WARDROBE_ICON_SVG}
                     DEPENDS ${WARDROBE_ICON_SVG}
                     COMMENT "Icon ${size}x${size}" VERBATIM)
  set(${out_var} ${png} PARENT_SCOPE)
endfunction()
