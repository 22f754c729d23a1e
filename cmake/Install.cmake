# `cmake --install build --prefix DIR`. The programs find their resources from their own place, so DIR may be moved.

install(TARGETS harrowmere)
install(TARGETS harrowmere-editor OPTIONAL)
install(DIRECTORY ${RESOURCE_DIR} DESTINATION share)
install(FILES packaging/harrowmere.desktop DESTINATION share/applications)
install(FILES ${RESOURCE_DIR}/art/harrowmere.png DESTINATION share/pixmaps)
