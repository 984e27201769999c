// The program's name and its end, on a page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "WebPage.h"
#include "core/Platform.h"

namespace platform {

std::string ExecutableTitle() {
  std::unique_ptr<char, decltype(&std::free)> name(coordinates_program_name(), &std::free);
  // Null when the page could not allocate the string: the title of every error line must not
  // fail itself.
  return name ? name.get() : "coordinates";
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
