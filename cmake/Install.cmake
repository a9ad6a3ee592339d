# Where `cmake --install` puts the game, and the Debian package CPack makes of it:
#   <prefix>/games/zarethon-pyramid                 the program
#   <prefix>/share/games/zarethon-pyramid/          its data folder (text, pic, sound, movie, system)
#   <prefix>/share/applications, share/metainfo      the menu entry and the software-centre entry
#   <prefix>/share/icons/hicolor/<n>x<n>/apps       the icon in the sizes the menus use
# The program finds the data folder beside it or, installed, in ../share/games/zarethon-pyramid.
set(ZP_APP_ID org.zarethon_pyramid.ZarethonPyramid)
set(ZP_DATA_INSTALL_DIR share/games/zarethon-pyramid)

configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${ZP_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/desktop/${ZP_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${ZP_APP_ID}.desktop
               ${CMAKE_BINARY_DIR}/desktop/${ZP_APP_ID}.desktop COPYONLY)

foreach(sub text pic sound movie system)
  install(DIRECTORY ${ZP_GAME_DIR}/${sub} DESTINATION ${ZP_DATA_INSTALL_DIR} USE_SOURCE_PERMISSIONS)
endforeach()
# The menu entry names the program by its full installed path: /usr/games is on a pupil's
# PATH but not on every session's (root's, some display managers'), and a menu entry that
# does nothing is worse than a long line. The prefix is only known when installing.
install(CODE "
  file(READ \"${CMAKE_BINARY_DIR}/desktop/${ZP_APP_ID}.desktop\" _entry)
  string(REPLACE \"Exec=zarethon-pyramid\" \"Exec=\${CMAKE_INSTALL_PREFIX}/games/zarethon-pyramid\" _entry \"\${_entry}\")
  file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${ZP_APP_ID}.desktop\" \"\${_entry}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${ZP_APP_ID}.desktop\")
")
install(FILES ${CMAKE_BINARY_DIR}/desktop/${ZP_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${ZP_GAME_DIR}/desktop/icons/ DESTINATION share/icons)

# The checks the menus and software centres make of the two entries.
find_program(ZP_DESKTOP_VALIDATE desktop-file-validate)
find_program(ZP_APPSTREAMCLI appstreamcli)
if(ZP_DESKTOP_VALIDATE AND ZP_APPSTREAMCLI)
  add_test(NAME desktop_entries_valid
           COMMAND ${CMAKE_COMMAND} -DDESKTOP_VALIDATE=${ZP_DESKTOP_VALIDATE} -DAPPSTREAMCLI=${ZP_APPSTREAMCLI}
                   -DDESKTOP=${CMAKE_BINARY_DIR}/desktop/${ZP_APP_ID}.desktop
                   -DMETAINFO=${CMAKE_BINARY_DIR}/desktop/${ZP_APP_ID}.metainfo.xml
                   -P ${CMAKE_SOURCE_DIR}/cmake/ValidateDesktop.cmake)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarethon-pyramid)
set(CPACK_PACKAGE_VENDOR "The Zarethon Pyramid team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maths adventure for pupils in a pyramid of 64 rooms")
set(CPACK_PACKAGE_DESCRIPTION "Pupils of 9 to 13 climb the 64 rooms of an Egyptian pyramid, each with a maths task,\nsolve riddles in sixteen corridors and race a play clock, in seven languages:\nSwedish, Danish, Norwegian, English, German, French and Icelandic.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Zarethon Pyramid team <team@zarethon-pyramid.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zarethon-pyramid.org/)
# The libraries come from dpkg-shlibdeps; what the program runs or loads besides them is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fluidsynth, fluid-soundfont-gm, fonts-liberation, fonts-comic-neue")
include(CPack)
