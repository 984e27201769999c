# GoogleTest for a cross build: Debian's libraries are for the build machine, so build it from the
# sources of Debian's googletest package instead; they define the same GTest:: targets as
# find_package.
set(COORDINATES_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${COORDINATES_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  # Not held to this project's warning flags.
  set_property(TARGET ${library} PROPERTY COMPILE_OPTIONS -w)
  set_property(TARGET ${library} PROPERTY COMPILE_WARNING_AS_ERROR OFF)
endforeach()
