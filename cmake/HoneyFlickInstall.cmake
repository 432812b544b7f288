# Installing the game and packing it as a Debian package.
#
#   bin/honeyflick                                   the game
#   share/honeyflick/                                its assets (found beside the binary)
#   share/applications/com.honeyflick.HoneyFlick.desktop
#   share/icons/hicolor/{scalable,48x48,128x128,256x256}/apps/com.honeyflick.HoneyFlick.*
#   share/metainfo/com.honeyflick.HoneyFlick.metainfo.xml
#
# Only the game is installed: no test, benchmark or test-only library reaches a package.

include(GNUInstallDirs)

set(HF_APP_ID com.honeyflick.HoneyFlick)

install(TARGETS honeyflick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/honeyflick COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${HF_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
# The release line carries the project's one version.
configure_file(${PROJECT_SOURCE_DIR}/packaging/${HF_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${HF_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${HF_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

# The icon is the game's own SVG; the launcher sizes are rasterised from it at build time.
set(HF_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/sprites/ui/app_icon.svg)
install(FILES ${HF_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HF_APP_ID}.svg COMPONENT game)
find_program(HF_RSVG_CONVERT rsvg-convert REQUIRED)
set(HF_ICON_PNGS)
foreach(size 48 128 256)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${HF_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${HF_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${png} ${HF_ICON_SVG}
    DEPENDS ${HF_ICON_SVG}
    COMMENT "Drawing the ${size} px icon")
  list(APPEND HF_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
# Drawn with the game, so any build of it can be installed.
add_custom_target(hf_icons DEPENDS ${HF_ICON_PNGS})
add_dependencies(honeyflick hf_icons)

# --- The Debian package (scripts/package) ----------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME honeyflick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Honey Flick")
set(CPACK_PACKAGE_CONTACT "Honey Flick developers <developers@honeyflick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Flick the bees into their hives and catch the honey")
set(CPACK_PACKAGE_DESCRIPTION
    "A casual game: flick bees into hives, catch the falling honey in a walking beekeeper's basket to add time, dodge the red bee bombs, and spend your coins on baskets in the shop.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY honeyflick)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependency line is read off the libraries the installed binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://honeyflick.invalid/")
include(CPack)
