# `cmake --install`: the programs in bin/, the game's files in share/lastroost, where the programs look for them
# beside their own folder (app/Paths.cpp), and the desktop's entry and icon.
include(GNUInstallDirs)

install(TARGETS lastroost lastroost-server lastroost-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets data DESTINATION ${CMAKE_INSTALL_DATADIR}/lastroost)
install(FILES cmake/lastroost.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/menu/AppIcon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME lastroost.svg)
