// The executable's title and ending the process, on Linux.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/Platform.h"

namespace platform {

std::string ExecutableTitle() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("coordinates") : path.stem().string();
}

void Halt(int exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(exitCode);
}

}  // namespace platform
