# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX-thread g++), and runs the
# results under Wine: cmake --preset windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(COORDINATES_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${COORDINATES_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COORDINATES_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${COORDINATES_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${COORDINATES_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in, so that a program imports only system DLLs; release
# builds stripped.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Programs of the build (tests, test discovery) run under Wine, in a Wine prefix of the build's own.
get_filename_component(COORDINATES_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh"
                       ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${COORDINATES_WINE_RUN};${CMAKE_BINARY_DIR}/wineprefix")
