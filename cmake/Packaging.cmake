# Install rules and the Debian package (cpack -G DEB): the program, its manual
# page, and the copyright file and changelog that a Debian package carries.
# The package's copyright file, changelog, maintainer, section and description
# are those of debian/, which dpkg-buildpackage builds the package from.
include(GNUInstallDirs)

set(TARN_CONTROL ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARN_CONTROL})
file(READ ${TARN_CONTROL} tarn_control)
# Sets VARIABLE to the value of the first FIELD of debian/control.
function(tarn_control_field field variable)
  if(NOT tarn_control MATCHES "\n${field}: ([^\n]+)")
    message(FATAL_ERROR "debian/control has no ${field} field")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The manual page and the changelog, compressed as Debian has them.
function(tarn_compress source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source})
endfunction()
set(TARN_MANUAL_GZ ${PROJECT_BINARY_DIR}/tarn.1.gz)
set(TARN_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
tarn_compress(docs/tarn.1 ${TARN_MANUAL_GZ})
tarn_compress(debian/changelog ${TARN_CHANGELOG_GZ})
add_custom_target(tarn_docs ALL DEPENDS ${TARN_MANUAL_GZ} ${TARN_CHANGELOG_GZ})

install(TARGETS tarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TARN_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES debian/copyright ${TARN_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tarn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The description's first line is the summary; the lines after it, each
# indented by one space, are the text.
if(NOT tarn_control MATCHES "\nDescription: ([^\n]+)\n(( [^\n]*\n)+)")
  message(FATAL_ERROR "debian/control has no Description field")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n) " "\\1" tarn_description "${CMAKE_MATCH_2}")
string(STRIP "${tarn_description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
tarn_control_field(Maintainer CPACK_DEBIAN_PACKAGE_MAINTAINER)
tarn_control_field(Section CPACK_DEBIAN_PACKAGE_SECTION)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
