# Installing and the Debian package: the game, its video module, the baked resources, a menu
# entry with its icon and store data, and the licences of what the bake takes from Debian. The resources go where the program looks when none are beside it (share/zellora), the
# module where the program looks when it is not beside it (lib/zellora); both are found from the
# program's own place, so the folders are fixed names rather than the platform's choice.
install(TARGETS zellora RUNTIME DESTINATION bin)
install(TARGETS zellora_video LIBRARY DESTINATION lib/zellora)
install(DIRECTORY ${builds}/assets/ DESTINATION share/zellora)
install(FILES packaging/zellora.desktop DESTINATION share/applications)
install(FILES ${builds}/assets/Kit/app_icon@2.png DESTINATION
  share/icons/hicolor/256x256/apps RENAME zellora.png)
install(FILES packaging/invalid.zellora.Zellora.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/copyright DESTINATION share/doc/zellora)
# The typefaces are copied in whole, the emoji are drawn from their typeface and every sound is
# played on the soundfont's samples: each package's own licence goes along, word for word.
foreach(package fonts-quicksand fonts-noto-cjk fonts-noto-color-emoji
        musescore-general-soundfont-small)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/zellora/licences
    RENAME ${package})
endforeach()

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
