# What `cmake --install` puts into a prefix, and the packages CPack makes of it:
#   bin/wardrobe                                   the game and its tools (check, run, shot, ...)
#   share/wardrobe/                                the content folder (scenes, prefabs, art,
#                                                  settings.json, sounds)
#   share/applications/wardrobe.desktop            the menu entry
#   share/icons/hicolor/scalable/apps/wardrobe.svg the icon
# The game finds share/wardrobe from bin/ by a relative path, so the installed tree may be moved.
install(TARGETS wardrobe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${WARDROBE_CONTENT_DIR}/ DESTINATION ${WARDROBE_CONTENT_INSTALL_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/wardrobe.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/wardrobe.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# `cpack` in the build folder: a .deb (installing to /usr) and a .tar.gz of the same tree.
set(CPACK_PACKAGE_NAME wardrobe)
set(CPACK_PACKAGE_VENDOR "Wardrobe")
set(CPACK_PACKAGE_CONTACT "Wardrobe developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dress-up and make-up game played by touch")
set(CPACK_PACKAGE_DESCRIPTION "Dress a character up and make her up, level by level, \
unlocking the next on a map. Played by touch or mouse in a portrait window.")
set(CPACK_RESOURCE_FILE_README ${CMAKE_SOURCE_DIR}/README.md)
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
# The .deb installs to /usr; the .tar.gz holds the tree as it is (bin/, share/).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPerGenerator.cmake)
include(CPack)
