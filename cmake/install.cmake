# `cmake --install` gives a game that finds its content from wherever it is started, and an entry in the desktop's menu.

install(TARGETS marivole RUNTIME DESTINATION bin)
install(DIRECTORY ${MARIVOLE_SHARE_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/marivole.desktop DESTINATION share/applications)
install(FILES ${MARIVOLE_SHARE_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME marivole.png)
