# Run by CPack once the ZIP is made: the Windows installer of the same files, beside it, as
# coordinates-<version>-win64.msi.
set(FILES "${CPACK_TEMPORARY_DIRECTORY}")
set(VERSION "${CPACK_PACKAGE_VERSION}")
set(OUTPUT "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
include("${CPACK_COORDINATES_MAKE_MSI}")
