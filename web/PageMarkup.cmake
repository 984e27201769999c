# Writes the page (OUTPUT) from its template (TEMPLATE): the window as the form loads it, written by
# the markup tool (TOOL, run by NODE), the script that keeps the presses made before the program
# runs (EARLY), inline, with its hash in the page's policy, and the program's name (PROGRAM).
# Node fetches no .wasm from a file path; without fetch the runtime reads the file.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${TOOL} OUTPUT_VARIABLE markup RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TOOL} could not write the window's markup")
endif()
string(FIND "${markup}" "\n" end)
string(SUBSTRING "${markup}" 0 ${end} COORDINATES_CAPTION)
math(EXPR end "${end} + 1")
string(SUBSTRING "${markup}" ${end} -1 COORDINATES_WINDOW)
string(STRIP "${COORDINATES_WINDOW}" COORDINATES_WINDOW)
file(READ ${EARLY} COORDINATES_EARLY_SCRIPT)
# The policy names the one script written into the page by the SHA-256 of its text, in base64.
execute_process(COMMAND ${NODE} -e
  "process.stdout.write(require('crypto').createHash('sha256').update(require('fs').readFileSync(process.argv[1])).digest('base64'))"
  ${EARLY} OUTPUT_VARIABLE COORDINATES_EARLY_HASH RESULT_VARIABLE failed)
if(failed OR NOT COORDINATES_EARLY_HASH)
  message(FATAL_ERROR "could not hash ${EARLY}")
endif()
set(COORDINATES_PROGRAM ${PROGRAM})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
