# The Debian package of the window program and velmora-convert:
#   cpack -G DEB --config <build>/CPackConfig.cmake
# (scripts/build-deb.sh builds and checks it). The library dependencies come
# from dpkg-shlibdeps: Qt, Xlib and the small UNO runtime libraries, not the
# office itself.
include(GNUInstallDirs)

set(_velmora_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/velmora)
set(_velmora_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${_velmora_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${_velmora_changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  VERBATIM)
add_custom_target(velmora_package_changelog ALL DEPENDS ${_velmora_changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${_velmora_changelog} DESTINATION ${_velmora_doc_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Orlinex")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orlinex <${VELMORA_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "суммы в рублях прописью и НДС для договоров")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmora пишет сумму в рублях прописью, например «1 234,50 руб. (Одна тысяча
двести тридцать четыре рубля, 50 коп.)», и вычисляет НДС по настраиваемой
ставке. Фраза отправляется в документ LibreOffice Writer, в ячейку
LibreOffice Calc или в буфер обмена. velmora-convert делает то же из
командной строки. Расширение для LibreOffice добавляет функцию Calc
СУММАПРОПИСЬЮ и команду Writer «Сумма прописью».")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by dpkg-shlibdeps: Qt's platform plugins (X11), Qt's SVG icon
# plugin (it draws the pictures at the screen scales the build did not draw
# them at), the UNO bridges that the runtime libraries load to talk to the
# office.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, ure")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer, libreoffice-calc")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
