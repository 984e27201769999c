# The hardening every Debian package gets from dpkg-buildflags, for every target of every preset:
# fortified C library calls, stack protector, stack clash protection, control-flow protection,
# full RELRO and a position-independent executable on Linux; the stack protector on Windows,
# where mingw-w64's linker already marks the executable for ASLR, high-entropy ASLR and DEP.
option(COORDINATES_HARDENING "Build with the compiler's and linker's hardening flags" ON)
if(NOT COORDINATES_HARDENING OR EMSCRIPTEN)
  return()
endif()

# The sanitizers replace the C library calls that _FORTIFY_SOURCE would check, and miss them or
# report false errors when both are on; the sanitizer builds check those calls more closely
# anyway. Fortification works only when optimising, so not in a Debug build either.
string(FIND "${CMAKE_CXX_FLAGS}" "-fsanitize=" sanitizer_at)
if(sanitizer_at EQUAL -1)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_compile_options(-fstack-protector-strong)

if(WIN32)
  # The flag at link time too: mingw-w64's runtime has no stack check of its own, so g++ links
  # GCC's libssp, statically as everything else (-static).
  add_link_options(-fstack-protector-strong)
  # Written out, so that a linker whose defaults differ cannot drop them silently.
  add_link_options(-Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
else()
  add_compile_options(-fstack-clash-protection -fcf-protection)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
