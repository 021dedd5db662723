# `cmake --install` gives a game that finds its content from wherever it is started, and an entry in the desktop's menu.

install(TARGETS marivole RUNTIME DESTINATION bin)
install(DIRECTORY ${MARIVOLE_SHARE_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/marivole.desktop DESTINATION share/applications)
foreach(size ${MARIVOLE_ICON_SIZES})
    install(FILES ${MARIVOLE_ICON_OUTPUT}/${size}x${size}/marivole.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/content/Icons/marivole.svg DESTINATION share/icons/hicolor/scalable/apps)
