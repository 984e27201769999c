// Ending the program because it cannot go on.
#include "FatalError.h"

#include <cstdio>
#include <string>

#include "Platform.h"

void SayWhyEnding(std::string_view why) {
  std::string line = platform::ExecutableTitle() + ": " + std::string(why) + "\n";
  std::fputs(line.c_str(), stderr);
}

void EndWithError(std::string_view why) {
  SayWhyEnding(why);
  platform::Halt(kErrorExitCode);
}
