# Installing and the Debian package: the game, its video module, the baked resources and a menu
# entry. The resources go where the program looks when none are beside it (share/zellora), the
# module where the program looks when it is not beside it (lib/zellora); both are found from the
# program's own place, so the folders are fixed names rather than the platform's choice.
install(TARGETS zellora RUNTIME DESTINATION bin)
install(TARGETS zellora_video LIBRARY DESTINATION lib/zellora)
install(DIRECTORY ${builds}/assets/ DESTINATION share/zellora)
install(FILES packaging/zellora.desktop DESTINATION share/applications)
install(FILES ${builds}/assets/Kit/app_icon@2.png DESTINATION
  share/icons/hicolor/256x256/apps RENAME zellora.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zellora)
set(CPACK_PACKAGE_VENDOR "The Zellora team")
set(CPACK_PACKAGE_CONTACT "The Zellora team <team@zellora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle game: link equal tiles before the clock runs out")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zellora)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window library finds its drawing drivers at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libegl1, libgles2")
set(CPACK_STRIP_FILES ON)
include(CPack)
