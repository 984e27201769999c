# What the program installs, and the package CPack makes of it for the platform being built:
# a Debian package on Linux, a ZIP on Windows, an archive of the static site for the web.
# `cmake --build --preset <platform> --target package` makes it in the build folder.
include(GNUInstallDirs)

# Where the project lives, where its screenshots are and who answers for its packages: only what
# the one who builds it says, so that no package points at an address nobody answers.
set(COORDINATES_HOMEPAGE "" CACHE STRING "The project's home page (https://...); none if empty")
set(COORDINATES_SCREENSHOTS_URL "" CACHE STRING
    "The folder on the web holding mathematical.png and computer.png; no screenshots if empty")
set(COORDINATES_MAINTAINER "" CACHE STRING
    "Who answers for the packages, as \"Name <address>\"; the Debian package's builder if empty")
set(COORDINATES_SUMMARY "mathematical and screen coordinate systems side by side")
# The day the version in project() came out; change the two together.
set(COORDINATES_RELEASE_DATE "2026-12-21")

set(CPACK_PACKAGE_NAME coordinates)
set(CPACK_PACKAGE_VENDOR "Coordinates developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${COORDINATES_SUMMARY}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${COORDINATES_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
# Every folder in a package readable by all, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging/Web.cmake)
elseif(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging/Windows.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/packaging/Debian.cmake)
endif()

include(CPack)
