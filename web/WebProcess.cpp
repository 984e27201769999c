// The program's name and its end, on a page.
#include <emscripten/emscripten.h>

#include <cstdio>

#include "WebPage.h"
#include "core/Platform.h"

namespace platform {

std::string ExecutableTitle() {
  return "coordinates";
}

void Halt(int exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  coordinates_page_ended(exitCode);
  // Ends the runtime at once: every later call into the program is refused.
  emscripten_force_exit(exitCode);
  __builtin_unreachable();
}

}  // namespace platform
