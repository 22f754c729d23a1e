# `cmake --install build --prefix DIR`. The programs find their resources from their own place, so DIR may be moved.

install(TARGETS harrowmere)
install(DIRECTORY ${RESOURCE_DIR} DESTINATION share)
install(FILES packaging/harrowmere.desktop DESTINATION share/applications)

# The icon has a page of the atlas to itself; the index says which.
install(CODE "set(art \"${RESOURCE_DIR}/art\")")
install(CODE [[
    file(READ ${art}/lobby.json index)
    string(JSON page GET "${index}" sprites AppIcon page)
    string(JSON icon GET "${index}" pages ${page} file)
    file(INSTALL ${art}/${icon} DESTINATION ${CMAKE_INSTALL_PREFIX}/share/pixmaps RENAME harrowmere.png)
]])
