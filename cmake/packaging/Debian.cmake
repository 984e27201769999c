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

# The home page and the screenshots only where the build was told them.
set(metainfo_links "")
if(COORDINATES_HOMEPAGE)
  string(APPEND metainfo_links "  <url type=\"homepage\">${COORDINATES_HOMEPAGE}</url>\n")
endif()
if(COORDINATES_SCREENSHOTS_URL)
  configure_file(resources/coordinates.screenshots.xml.in ${generated}/screenshots.xml @ONLY)
  file(READ ${generated}/screenshots.xml screenshots)
  string(APPEND metainfo_links "${screenshots}")
endif()
configure_file(resources/coordinates.metainfo.xml.in
               ${generated}/${COORDINATES_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${COORDINATES_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants a maintainer with an address in every package. Without one given, a package made
# here names the one who made it, as Debian's own tools do (DEBFULLNAME and DEBEMAIL, else the
# user at this host): a local build, not one the project answers for.
set(package_maintainer "${COORDINATES_MAINTAINER}")
if(NOT package_maintainer)
  if(DEFINED ENV{DEBEMAIL})
    set(builder_address "$ENV{DEBEMAIL}")
  else()
    execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_host_system_information(RESULT host QUERY FQDN)
    set(builder_address "${user}@${host}")
  endif()
  if(DEFINED ENV{DEBFULLNAME})
    set(builder_name "$ENV{DEBFULLNAME}")
  else()
    set(builder_name "Local build")
  endif()
  set(package_maintainer "${builder_name} <${builder_address}>")
  message(STATUS "The Debian package names its builder, ${package_maintainer}, as its maintainer "
                 "(COORDINATES_MAINTAINER is not set)")
endif()
# The copyright file's header names the upstream contact and source only when they are known.
set(copyright_contacts "")
if(COORDINATES_MAINTAINER)
  string(APPEND copyright_contacts "Upstream-Contact: ${COORDINATES_MAINTAINER}\n")
endif()
if(COORDINATES_HOMEPAGE)
  string(APPEND copyright_contacts "Source: ${COORDINATES_HOMEPAGE}\n")
endif()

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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${package_maintainer}")
if(COORDINATES_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${COORDINATES_HOMEPAGE}")
endif()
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
