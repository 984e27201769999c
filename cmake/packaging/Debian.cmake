# Linux: the program, its desktop entry, AppStream metadata, manual page and Debian documents,
# installed under the FHS layout and packed by CPack's DEB generator as
# coordinates_<version>_amd64.deb.
set(COORDINATES_APP_ID org.example.coordinates)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/coordinates)
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS coordinates RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/coordinates.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The program carries no icon of its own; the desktop shows its default one, as for the window.
install(FILES resources/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME coordinates)

configure_file(resources/coordinates.metainfo.xml.in
               ${generated}/${COORDINATES_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${COORDINATES_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's copyright file: our licence, in Debian's machine-readable format (each line
# indented by one space, an empty line as " .").
file(READ LICENSE licence_text)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence_text "${licence_text}")
string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
configure_file(resources/debian/copyright.in ${generated}/copyright @ONLY)

# The changelog's one entry is the release of the version in project(), dated as in Debian's.
execute_process(COMMAND date -u -R -d "${COORDINATES_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(resources/debian/changelog.in ${generated}/changelog @ONLY)

# Debian wants the changelog and manual page compressed with gzip -9, without a time stamp.
set(compressed ${generated}/changelog.gz ${generated}/coordinates.1.gz)
add_custom_command(
  OUTPUT ${compressed}
  COMMAND gzip -9nc ${generated}/changelog > ${generated}/changelog.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/resources/coordinates.1 > ${generated}/coordinates.1.gz
  DEPENDS ${generated}/changelog resources/coordinates.1
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(package_documents ALL DEPENDS ${compressed})

install(FILES ${generated}/coordinates.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/copyright ${generated}/changelog.gz NOTICES DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${COORDINATES_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${COORDINATES_HOMEPAGE}")
# The dependencies as dpkg-shlibdeps reads them from the binary: Qt 6 and the C and C++ runtimes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION
    "A window that teaches the difference between two coordinate systems: the
mathematical one (origin in the middle, y up) and the screen one (origin in the
top-left corner, y down). Each of its two buttons clears a 300 x 200 drawing
area to white and draws one of them in red, with a tick every 50 pixels and a
black number beside each tick.")
# Stripped as Debian strips its own packages' programs, without the compiler's notes.
set(CPACK_STRIP_FILES OFF)
set(CPACK_COORDINATES_STRIP "${CMAKE_STRIP}")
set(CPACK_COORDINATES_PROGRAM "${CMAKE_INSTALL_BINDIR}/coordinates")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripProgram.cmake)
