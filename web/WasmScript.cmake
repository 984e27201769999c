# Writes WASM as a script that carries its bytes in base64 (OUTPUT), for a page opened as a file:
# a browser fetches no .wasm from a file:// page but runs a script beside it (web/start.js).
execute_process(COMMAND base64 -w0 ${WASM} OUTPUT_VARIABLE bytes RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "base64 could not read ${WASM}")
endif()
get_filename_component(name ${WASM} NAME)
file(WRITE ${OUTPUT} "// ${name} in base64, for the page opened from a file.\nself.CoordinatesWasm = \"${bytes}\";\n")
