# The browser back end: WebAssembly with Emscripten (cmake/emscripten-web.cmake), drawing on
# canvas 2D contexts and placing native elements on the page (web/library.js and its neighbours).
add_library(platform_backend STATIC
  web/PageClick.cpp
  web/WebWindowSystem.cpp
  web/WebProcess.cpp
  web/WebResources.cpp
  web/WebSurface.cpp
  web/WebWindow.cpp
)
target_include_directories(platform_backend PUBLIC ${PROJECT_SOURCE_DIR})
# The page's side, one file per job; each --js-library adds one.
set(coordinates_web_libraries
  ${PROJECT_SOURCE_DIR}/web/library.js
  ${PROJECT_SOURCE_DIR}/web/pen.js
  ${PROJECT_SOURCE_DIR}/web/text.js
  ${PROJECT_SOURCE_DIR}/web/accessibility.js
  ${PROJECT_SOURCE_DIR}/web/dialog.js
  ${PROJECT_SOURCE_DIR}/web/embed.js
  ${PROJECT_SOURCE_DIR}/web/image-scaling.js
)
list(TRANSFORM coordinates_web_libraries PREPEND "--js-library="
  OUTPUT_VARIABLE coordinates_web_library_options)
# The error dialog suspends the click that raised it until it is answered (Asyncify), and every
# function on the stack at that moment must be able to save and restore itself. The dialog opens
# only once the button's function has returned (web/PageClick.cpp), so the stack then holds just
# the page's entry for clicks, coordinates_click: the one function Asyncify instruments. The
# rest, the core and the drawing above all, stays as the compiler made it, and the .wasm is a
# third smaller. A function missing here breaks what
# follows the dialog's OK, which the web end-to-end tests check. Asyncify finds functions by
# name: the link keeps the names, and coordinates_web_page strips them from the page's file.
target_link_options(platform_backend PUBLIC
  ${coordinates_web_library_options}
  "SHELL:-s ASYNCIFY=1"
  "SHELL:-s ASYNCIFY_IMPORTS=['coordinates_error_dialog']"
  "SHELL:-s ASYNCIFY_ONLY=['coordinates_click']"
  "--profiling-funcs"
)
set_property(TARGET platform_backend APPEND PROPERTY INTERFACE_LINK_DEPENDS
  ${coordinates_web_libraries})

# platform::CreateSurface on its own, so that a test program can put a surface of its own in.
add_library(platform_surface_factory OBJECT web/WebSurfaceFactory.cpp)
target_link_libraries(platform_surface_factory PUBLIC platform_backend)

# Compiles FILE into TARGET as the resource NAME, where platform::WindowSystem::Resource finds it.
function(coordinates_embed_resource target name file)
  get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.cpp")
  add_custom_command(OUTPUT "${source}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${source} -DNAME=${name}
      -P ${PROJECT_SOURCE_DIR}/web/EmbedResource.cmake
    DEPENDS "${path}" ${PROJECT_SOURCE_DIR}/web/EmbedResource.cmake
    COMMENT "Embedding ${file} as ${name}")
  target_sources(${target} PRIVATE "${source}")
endfunction()

# The program's static site, the folder to put on a web host and the one the web archive holds
# (cmake/Packaging.cmake): index.html, coordinates.js and coordinates.wasm; coordinates.wasm.js
# for index.html opened as a file; and the first three gzipped and in brotli beside them, for
# hosts that send those instead when the browser takes them.
set(COORDINATES_WEB_SITE_DIR ${PROJECT_BINARY_DIR}/site)

# Makes TARGET a page: TARGET.js and TARGET.wasm with an index.html beside them that loads them,
# in FOLDER when given (else the target's build folder). Nothing else is needed to serve it.
function(coordinates_web_page target)
  if(NOT TARGET ${target})
    return()
  endif()
  # A page reads no files; how it starts, or says why it cannot, is web/start.js.
  set(start ${PROJECT_SOURCE_DIR}/web/start.js)
  set(hints ${PROJECT_SOURCE_DIR}/web/compile-hints.js)
  # Less runtime to read before main: the page's runtime reads only the two settings start.js
  # gives it, decodes text with the browser's TextDecoder only, and has no longjmp.
  target_link_options(${target} PRIVATE "SHELL:-s ENVIRONMENT=web" "SHELL:-s FILESYSTEM=0"
    "SHELL:--extern-pre-js ${hints}" "SHELL:--pre-js ${start}"
    "SHELL:-s INCOMING_MODULE_JS_API=['instantiateWasm','onAbort']"
    "SHELL:-s TEXTDECODER=2" "SHELL:-s SUPPORT_LONGJMP=0"
    "SHELL:-s INITIAL_MEMORY=1MB" "SHELL:-s TOTAL_STACK=64KB" "SHELL:-s ALLOW_MEMORY_GROWTH=1")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${start} ${hints})
  # The warm-up is the program's, above the back end: it draws through the core's canvas.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app/WarmUp.cpp)
  if(ARGC GREATER 1)
    set(folder ${ARGV1})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  else()
    get_target_property(folder ${target} BINARY_DIR)
  endif()
  # The page carries the window as the program's own form loading lays it out: the markup tool
  # is the core with a window system that writes elements, run under Node at build time.
  if(NOT TARGET coordinates_form_markup)
    add_executable(coordinates_form_markup ${PROJECT_SOURCE_DIR}/app/FormMarkup.cpp
      ${PROJECT_SOURCE_DIR}/web/MarkupWindowSystem.cpp)
    target_link_libraries(coordinates_form_markup PRIVATE unit1 platform_surface_factory)
    coordinates_embed_form(coordinates_form_markup Unit1/Unit1.form)
  endif()
  set(page ${PROJECT_SOURCE_DIR}/web/index.html)
  set(early ${PROJECT_SOURCE_DIR}/web/early.js)
  add_custom_command(OUTPUT ${folder}/index.html
    COMMAND ${CMAKE_COMMAND} -DNODE=${COORDINATES_NODE} -DTOOL=$<TARGET_FILE:coordinates_form_markup>
      -DEARLY=${early} -DTEMPLATE=${page} -DOUTPUT=${folder}/index.html -DPROGRAM=${target}
      -P ${PROJECT_SOURCE_DIR}/web/PageMarkup.cmake
    DEPENDS coordinates_form_markup ${page} ${early} ${PROJECT_SOURCE_DIR}/web/PageMarkup.cmake
    COMMENT "Writing ${target}'s page with its window")
  add_custom_target(${target}_page ALL DEPENDS ${folder}/index.html)
  if(ARGC GREATER 1)
    # What is served carries no function names.
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${COORDINATES_WASM_OPT} --strip-debug --strip-producers ${folder}/${target}.wasm
        -o ${folder}/${target}.wasm
      COMMENT "Stripping the function names from ${target}.wasm")
    set(served ${folder}/index.html ${folder}/${target}.js ${folder}/${target}.wasm)
    list(TRANSFORM served APPEND .gz OUTPUT_VARIABLE gzipped)
    list(TRANSFORM served APPEND .br OUTPUT_VARIABLE brotli)
    add_custom_command(OUTPUT ${folder}/${target}.wasm.js ${gzipped} ${brotli}
      COMMAND ${CMAKE_COMMAND} -DWASM=${folder}/${target}.wasm -DOUTPUT=${folder}/${target}.wasm.js
        -P ${PROJECT_SOURCE_DIR}/web/WasmScript.cmake
      COMMAND ${COORDINATES_GZIP} -9 --no-name --keep --force ${served}
      COMMAND ${COORDINATES_BROTLI} --best --keep --force ${served}
      DEPENDS ${target} ${folder}/index.html ${PROJECT_SOURCE_DIR}/web/WasmScript.cmake
      COMMENT "Writing ${target}.wasm.js and the compressed copies of the site's files")
    add_custom_target(${target}_site ALL DEPENDS ${folder}/${target}.wasm.js ${gzipped} ${brotli})
  endif()
endfunction()
# Binaryen's optimiser, which Emscripten itself runs.
find_program(COORDINATES_WASM_OPT wasm-opt REQUIRED)
# The precompressed copies of the site's files (Debian's gzip and brotli).
find_program(COORDINATES_GZIP gzip REQUIRED)
find_program(COORDINATES_BROTLI brotli REQUIRED)
# Once every target is known: the program, and the test-only program with its faults.
cmake_language(DEFER CALL coordinates_web_page coordinates ${COORDINATES_WEB_SITE_DIR})
cmake_language(DEFER CALL coordinates_web_page coordinates_faults)
