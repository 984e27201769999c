# Windows: a portable ZIP, coordinates-<version>-win64.zip, holding coordinates.exe, a read-me
# for Windows users, the licence and the notices, with Windows line ends, in one folder.
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS coordinates RUNTIME DESTINATION .)
foreach(document resources/README-Windows.txt:README.txt LICENSE:LICENSE.txt NOTICES:NOTICES.txt)
  string(REPLACE ":" ";" document "${document}")
  list(GET document 0 source)
  list(GET document 1 shipped)
  configure_file(${source} ${generated}/${shipped} @ONLY NEWLINE_STYLE WIN32)
  install(FILES ${generated}/${shipped} DESTINATION .)
endforeach()

set(CPACK_GENERATOR ZIP)
