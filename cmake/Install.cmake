# The installed layout: programs in bin/, what they read under share/tintwise/ (found there
# from bin/../share/tintwise), the desktop files and man pages where the desktop looks.
include(GNUInstallDirs)

# Folders as Debian wants them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tintwise tintwise-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB installed_languages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lang/*.ini)
install(FILES ${installed_languages} DESTINATION ${CMAKE_INSTALL_DATADIR}/tintwise/Lang)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tintwise/docs
    FILES_MATCHING PATTERN "*.html" PATTERN "*.png")

# Debian wants the copyright and a compressed changelog in the package's doc folder.
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9n < ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog)
add_custom_target(tintwise_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tintwise)
