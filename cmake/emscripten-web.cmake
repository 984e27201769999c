# Builds for the browser with Debian's Emscripten (cmake --preset web); tests run under Node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The core throws and catches C++ exceptions; Emscripten leaves catching out unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# -O3 with link-time optimisation gives both the fastest press and the smallest files here.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O3 -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-O3 -flto")

# Emscripten's JavaScript tools need Debian's Node modules (acorn, ...), which the node on PATH
# may not search.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Node's own fetch() cannot read the .wasm beside a test from a file path; without it the
# loader reads the file directly.
find_program(COORDINATES_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${COORDINATES_NODE};--no-experimental-fetch")
