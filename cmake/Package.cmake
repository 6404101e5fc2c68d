# The Debian package (tools/package.sh): build/tenrooms_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tenrooms)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${TENROOMS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape-room game")
set(CPACK_PACKAGE_DESCRIPTION "Ten rooms to escape, by touch or mouse.
Explore each room through zoomed views and close-ups, collect, combine
and use items, and open its locks from the clues hidden in the pictures.
Plays in Chinese, English, German, Russian, French, Japanese and Korean.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries (SDL2 and its image, mixer and font libraries, the C++ runtime) are read from
# the program by dpkg-shlibdeps; the fonts are opened by name at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
