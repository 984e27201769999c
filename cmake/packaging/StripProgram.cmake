# Run by CPack on the staged files before it packs them: strips the program as Debian's dh_strip
# does, symbols and the compiler's .comment and .note sections.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_COORDINATES_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "no program to strip at ${program}")
endif()
execute_process(COMMAND "${CPACK_COORDINATES_STRIP}" --remove-section=.comment --remove-section=.note
                        "${program}" COMMAND_ERROR_IS_FATAL ANY)
