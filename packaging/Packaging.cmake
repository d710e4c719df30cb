# What `cmake --install` puts into a prefix, and the packages CPack makes of it, laid out as
# Debian lays out a game:
#   games/wardrobe                                  the game and its tools (check, run, shot, ...)
#   share/wardrobe/                                 the content folder (scenes, prefabs, art,
#                                                   settings.json, sounds)
#   share/applications/wardrobe.desktop             the menu entry
#   share/icons/hicolor/{scalable,NxN}/apps/        the icon, as SVG and as PNG
#   share/metainfo/io.github.wardrobe_game.Wardrobe.metainfo.xml   for software centres
#   share/man/man6/wardrobe.6.gz                    the manual page
#   share/doc/wardrobe/{copyright,changelog.gz}     the licences and the release history
# The game finds share/wardrobe from games/ by a relative path, so the installed tree may be
# moved (WARDROBE_INSTALL_BINDIR, set in CMakeLists.txt before the content path is worked out).
include(${CMAKE_CURRENT_LIST_DIR}/Icons.cmake)
set(WARDROBE_APPSTREAM_ID io.github.wardrobe_game.Wardrobe)
set(packaging ${CMAKE_BINARY_DIR}/packaging)

# Files the build fills in from Release.cmake, and the compressed ones Debian wants (gzip -9n:
# the best compression and no time stamp, so that the package is reproducible).
configure_file(${CMAKE_CURRENT_LIST_DIR}/wardrobe.desktop.in ${packaging}/wardrobe.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${WARDROBE_APPSTREAM_ID}.metainfo.xml.in
               ${packaging}/${WARDROBE_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wardrobe.6 ${packaging}/wardrobe.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${packaging}/changelog @ONLY)
set(packaging_files)
foreach(file wardrobe.6 changelog)
  add_custom_command(OUTPUT ${packaging}/${file}.gz
                     COMMAND gzip -9n --force --keep ${packaging}/${file}
                     DEPENDS ${packaging}/${file} VERBATIM)
  list(APPEND packaging_files ${packaging}/${file}.gz)
endforeach()
foreach(size IN LISTS WARDROBE_ICON_SIZES)
  wardrobe_icon_png(png ${size})
  list(APPEND packaging_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(wardrobe_packaging_files ALL DEPENDS ${packaging_files})

install(TARGETS wardrobe RUNTIME DESTINATION ${WARDROBE_INSTALL_BINDIR})
install(DIRECTORY ${WARDROBE_CONTENT_DIR}/ DESTINATION ${WARDROBE_CONTENT_INSTALL_DIR})
install(FILES ${packaging}/wardrobe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WARDROBE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/${WARDROBE_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/wardrobe.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME wardrobe)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${packaging}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wardrobe)

# `cpack` in the build folder: a .deb (installing to /usr) and a .tar.gz of the same tree.
set(CPACK_PACKAGE_NAME wardrobe)
set(CPACK_PACKAGE_VENDOR "The Wardrobe developers")
set(CPACK_PACKAGE_CONTACT "${WARDROBE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WARDROBE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WARDROBE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${WARDROBE_SUMMARY}")
# The long description under the summary line: Debian wants its lines within 80 columns, and
# CPack keeps the line breaks written here.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dress a character up and make her up, level by level, unlocking the
next level on a map. Played by touch or mouse in a portrait window.
.
Includes the authoring tools: wardrobe check, run, shot and soak.")
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME "wardrobe-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies are read from the binary when dpkg-shlibdeps is there (dpkg-dev).
find_program(WARDROBE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(WARDROBE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libsdl2-image-2.0-0, libstdc++6, libc6")
endif()
# The .deb installs to /usr; the .tar.gz holds the tree as it is (games/, share/).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPerGenerator.cmake)
include(CPack)
