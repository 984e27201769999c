# Windows: a portable ZIP, coordinates-<version>-win64.zip, holding coordinates.exe, a read-me
# for Windows users, the licence and the notices, with Windows line ends, in one folder.
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS coordinates RUNTIME DESTINATION .)
foreach(document resources/windows/README.txt:README.txt LICENSE:LICENSE.txt NOTICES:NOTICES.txt)
  string(REPLACE ":" ";" document "${document}")
  list(GET document 0 source)
  list(GET document 1 shipped)
  configure_file(${source} ${generated}/${shipped} @ONLY NEWLINE_STYLE WIN32)
  install(FILES ${generated}/${shipped} DESTINATION .)
endforeach()

set(CPACK_GENERATOR ZIP)

# The installer beside the ZIP, for those who deploy programs as MSI packages: the program in
# Program Files\Coordinates, a Start-menu shortcut with the desktop entry's name, an entry in the
# installed programs. The names it shows come from the desktop entry, the one place that names
# the program; the installer database keeps them in the Cyrillic code page.
file(STRINGS resources/coordinates.desktop COORDINATES_PROGRAM_NAME REGEX "^Name=" LIMIT_COUNT 1
             ENCODING UTF-8)
string(REGEX REPLACE "^Name=" "" COORDINATES_PROGRAM_NAME "${COORDINATES_PROGRAM_NAME}")
set(COORDINATES_MSI_CODEPAGE 1251)
set(COORDINATES_WXS ${PROJECT_SOURCE_DIR}/resources/windows/coordinates.wxs)
configure_file(cmake/packaging/MakeMsi.cmake.in ${generated}/MakeMsi.cmake @ONLY)
set(CPACK_COORDINATES_MAKE_MSI ${generated}/MakeMsi.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
