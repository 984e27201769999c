# The Win32/GDI back end (Windows; cross-built with cmake/mingw-w64-x86_64.cmake).
enable_language(RC)

add_library(platform_backend STATIC
  win32/DesignScale.cpp
  win32/GdiSurface.cpp
  win32/MessageFont.cpp
  win32/ScaledPicture.cpp
  win32/Utf16.cpp
  win32/Win32WindowSystem.cpp
  win32/Win32Button.cpp
  win32/Win32Image.cpp
  win32/Win32Process.cpp
  win32/Win32Window.cpp
  win32/WindowClass.cpp
)
target_include_directories(platform_backend PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_backend PUBLIC comctl32 gdi32 user32)

# platform::CreateSurface on its own, so that a test program can put a surface of its own in.
add_library(platform_surface_factory OBJECT win32/GdiSurfaceFactory.cpp)
target_link_libraries(platform_surface_factory PUBLIC platform_backend)

# Embeds FILE in TARGET as the RCDATA resource NAME, where platform::WindowSystem::Resource finds
# it, through a resource script generated for it.
function(coordinates_embed_resource target name file)
  get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.rc")
  file(CONFIGURE OUTPUT "${script}" CONTENT "${name} RCDATA \"${path}\"\n")
  target_sources(${target} PRIVATE "${script}")
  set_property(SOURCE "${script}" APPEND PROPERTY OBJECT_DEPENDS "${path}")
endfunction()

# Adds the resource script SCRIPT to TARGET. windres tells the build nothing of the files a script
# pulls in, so they are named here (INPUTS...), and an edit of one of them rebuilds the target.
function(coordinates_add_resource_script target script)
  get_filename_component(path "${script}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
  target_sources(${target} PRIVATE "${path}")
  foreach(input IN LISTS ARGN)
    get_filename_component(input "${input}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
    set_property(SOURCE "${path}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS "${input}")
  endforeach()
endfunction()

# The tests run under Wine (cmake/mingw-w64-x86_64.cmake's emulator) in a Wine prefix of the
# build's own. Making it takes a while: do it now, once, rather than in the middle of the build.
if(CMAKE_CROSSCOMPILING_EMULATOR AND COORDINATES_BUILD_TESTS)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 1 wine_prefix)
  if(NOT EXISTS "${wine_prefix}/.booted")
    message(STATUS "Making the Wine prefix ${wine_prefix}")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd.exe /c exit
                    OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
