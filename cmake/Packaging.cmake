# Install rules and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS tarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/tarn.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tarn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns the links of web pages into ready-made HTML")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "TARN (Brackenfold) is a full-screen 80 x 25 text-mode program that reads a"
  "web page, finds its links and collects them, as numbered site-search entries"
  "or as plain link lines. From the collected links it builds a JavaScript"
  "site-search page or a sorted link list page.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TARN project")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
