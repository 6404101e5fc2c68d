# `cmake --install`: the program in bin/, the built assets in share/tenrooms/, a desktop entry, the
# icon at every size the desktops ask for, a manual page and the package documents.
include(GNUInstallDirs)

set(TENROOMS_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tenrooms)
# The program finds its installed data relative to its own folder, so the install may be moved.
file(RELATIVE_PATH TENROOMS_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tenrooms)
target_compile_definitions(tenrooms PRIVATE TENROOMS_VERSION="${PROJECT_VERSION}"
  TENROOMS_DATA_FROM_BIN="${TENROOMS_DATA_FROM_BIN}")

set(TENROOMS_MAINTAINER "Ten Rooms developers <maintainers@tenrooms.invalid>" CACHE STRING
  "Maintainer named in the Debian package and its changelog")

# The icon is drawn once as SVG (art/Icon) and rasterised at each size like every other picture.
set(ICON_SVG ${CMAKE_SOURCE_DIR}/art/Icon/tenrooms.svg)
set(ICON_SIZES 16 24 32 48 64 128 256 512)
set(DIST_OUTPUTS)
foreach(size ${ICON_SIZES})
  set(out ${CMAKE_BINARY_DIR}/icons/${size}x${size}/tenrooms.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${out} ${ICON_SVG}
    DEPENDS ${ICON_SVG} VERBATIM)
  list(APPEND DIST_OUTPUTS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Compressed the way Debian keeps documents (gzip -9n: no name or time stamp in the header).
find_program(GZIP gzip REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
foreach(pair "dist/tenrooms.6;${CMAKE_SOURCE_DIR}/dist/tenrooms.6" "dist/changelog;${CMAKE_BINARY_DIR}/dist/changelog")
  list(GET pair 0 name)
  list(GET pair 1 src)
  set(out ${CMAKE_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND sh -c "${GZIP} -9n -c \"$1\" > \"$2\"" gzip ${src} ${out}
    DEPENDS ${src} VERBATIM)
  list(APPEND DIST_OUTPUTS ${out})
endforeach()
add_custom_target(dist_files ALL DEPENDS ${DIST_OUTPUTS})

# Relocations read-only once loaded (full RELRO), as hardened distribution builds are.
target_link_options(tenrooms PRIVATE -Wl,-z,relro -Wl,-z,now)

install(TARGETS tenrooms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BUILD_ASSETS}/ DESTINATION ${TENROOMS_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/tenrooms.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/dist/tenrooms.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tenrooms)
install(FILES ${CMAKE_SOURCE_DIR}/dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME tenrooms)
