# The Qt 6 Widgets back end. Included by the top-level CMakeLists.txt, so that Qt's CMake
# functions and targets are in scope wherever the build embeds resources.
find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets)

add_library(platform_backend STATIC
  qt/DisplayMessages.cpp
  qt/DisplayDepth.cpp
  qt/DesignFont.cpp
  qt/QtWindowSystem.cpp
  qt/QtButton.cpp
  qt/QtImage.cpp
  qt/QtAccessible.cpp
  qt/QtProcess.cpp
  qt/QtSurface.cpp
  qt/QtWindow.cpp
  qt/ScaledPicture.cpp
  qt/WaylandTeardown.cpp
)
target_include_directories(platform_backend PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_backend PUBLIC Qt6::Widgets)

# platform::CreateSurface on its own, so that a test program can put a surface of its own in.
add_library(platform_surface_factory OBJECT qt/QtSurfaceFactory.cpp)
target_link_libraries(platform_surface_factory PUBLIC platform_backend)

# Embeds FILE in TARGET as the resource NAME, where platform::WindowSystem::Resource finds it.
function(coordinates_embed_resource target name file)
  get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
  set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES QT_RESOURCE_ALIAS "${name}")
  qt6_add_resources(${target} "${target}_${name}" PREFIX "/resources" BASE "${PROJECT_SOURCE_DIR}" FILES "${path}")
endfunction()
