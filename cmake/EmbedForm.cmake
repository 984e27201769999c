# coordinates_embed_form(TARGET FILE): embeds the form description FILE in TARGET under the name
# the form loader asks for it by (FormResourceName in core/FormLoader.h): the class of the file's
# top-level object in capitals, TFORM1 for "object Form1: TForm1". The back end's
# coordinates_embed_resource does the embedding.
function(coordinates_embed_form target file)
  get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
  set(object "^[ \t]*object[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*:[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
  file(STRINGS "${path}" top LIMIT_COUNT 1 REGEX "${object}")
  if(NOT top MATCHES "${object}")
    message(FATAL_ERROR "${file} describes no object of a class")
  endif()
  string(TOUPPER "${CMAKE_MATCH_1}" name)
  # A new class name in the file is a new resource name.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
  coordinates_embed_resource(${target} ${name} "${path}")
endfunction()
