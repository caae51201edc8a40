# What `cmake --install` puts under the prefix, and the Debian package that
# `cpack -G DEB` makes of it: the game in bin/ (games/ in the package), its
# asset tree in share/yose/GameData, the desktop entry, the icon, the
# AppStream metadata, the manual page, the copyright and the changelog.
include(GNUInstallDirs)

set(YOSE_APP_ID "org.example.yose" CACHE STRING "Reverse-DNS name of the desktop entry, icon and metadata")

# The installed program finds its assets from its own folder; the unpacked
# Windows game has GameData beside it.
file(RELATIVE_PATH yose_assets_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/yose)
if(WIN32)
  set(yose_assets_from_program ".")
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/game_folders.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS YOSE_INSTALLED_ASSETS="${yose_assets_from_program}")

install(TARGETS yose RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET assets)
  install(DIRECTORY ${YOSE_GAMEDATA}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/yose/GameData)
  install(FILES ${YOSE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME ${YOSE_APP_ID}.png)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/app.desktop.in ${CMAKE_BINARY_DIR}/dist/${YOSE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${YOSE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${YOSE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${YOSE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog go compressed, without a time stamp in
# the gzip header, so that two builds make the same files.
set(yose_doc_dir ${CMAKE_BINARY_DIR}/dist)
add_custom_command(OUTPUT ${yose_doc_dir}/yose.6.gz ${yose_doc_dir}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/yose.6 > ${yose_doc_dir}/yose.6.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${yose_doc_dir}/changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/yose.6 ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(yose_docs ALL DEPENDS ${yose_doc_dir}/yose.6.gz ${yose_doc_dir}/changelog.gz)
install(FILES ${yose_doc_dir}/yose.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${yose_doc_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/yose)

# The Debian package: the libraries' packages come from dpkg-shlibdeps (in
# dpkg-dev); the text faces the game asks fontconfig for, and the brush face
# its asset tree links to (games_layout.cmake), are declared by hand.
set(CPACK_PACKAGE_NAME yose)
set(CPACK_PACKAGE_CONTACT "Yose maintainers <maintainers@users.noreply.c-seed-57d744e4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-boss bullet-hell shooter on a comedy stage")
set(CPACK_PACKAGE_DESCRIPTION
  "Play one of two apprentices of a storytelling hall and weave through the dense,\n"
  "scripted bullet patterns of their master across eighteen attacks, in a 640x480\n"
  "window or fullscreen at 60 frames per second, in Japanese or English.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-kouzan-mouhitsu")
set(CPACK_STRIP_FILES ON)
# Debian keeps games in /usr/games: the package moves the program there from
# bin/ (its assets are found the same way from either folder).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/games_layout.cmake)
include(CPack)
