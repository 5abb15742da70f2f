# Install rules and the Debian package (cpack -G DEB): the program, its manual
# page, and the copyright file and changelog that a Debian package carries.
include(GNUInstallDirs)

# The copyright file in Debian's machine-readable format, made from LICENSE:
# its copyright line gives the holders, the text after it the licence.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE TARN_LICENCE)
string(REGEX MATCH "Copyright \\(C\\) ([^\n]+)\n\n(.*[^\n])\n*$" TARN_LICENCE_PARTS "${TARN_LICENCE}")
if(NOT TARN_LICENCE_PARTS)
  message(FATAL_ERROR "LICENSE has no copyright line followed by the licence text")
endif()
set(TARN_COPYRIGHT_HOLDERS "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" TARN_LICENCE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " TARN_LICENCE_TEXT "${TARN_LICENCE_TEXT}")
set(TARN_COPYRIGHT ${PROJECT_BINARY_DIR}/copyright)
file(CONFIGURE OUTPUT ${TARN_COPYRIGHT} @ONLY CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: tarn

Files: *
Copyright: @TARN_COPYRIGHT_HOLDERS@
License: Expat
 @TARN_LICENCE_TEXT@
]])

# The manual page and the changelog, compressed as Debian has them.
function(tarn_compress source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source})
endfunction()
set(TARN_MANUAL_GZ ${PROJECT_BINARY_DIR}/tarn.1.gz)
set(TARN_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
tarn_compress(docs/tarn.1 ${TARN_MANUAL_GZ})
tarn_compress(cmake/debian/changelog ${TARN_CHANGELOG_GZ})
add_custom_target(tarn_docs ALL DEPENDS ${TARN_MANUAL_GZ} ${TARN_CHANGELOG_GZ})

install(TARGETS tarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TARN_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TARN_COPYRIGHT} ${TARN_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tarn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns the links of web pages into ready-made HTML")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "TARN (Brackenfold) is a full-screen 80 x 25 text-mode program that reads a"
  "web page, finds its links and collects them, as numbered site-search entries"
  "or as plain link lines. From the collected links it builds a JavaScript"
  "site-search page or a sorted link list page.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TARN developers <tarn@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
