// Ending the program because it cannot go on: one line on the standard error, then the end.
#pragma once

#include <string_view>

// Exit code of a program ended because of an error.
constexpr int kErrorExitCode = 1;

// Writes "<program>: <why>" as one line to the standard error.
void SayWhyEnding(std::string_view why);

// Says why and ends the process at once with kErrorExitCode, running no destructor.
[[noreturn]] void EndWithError(std::string_view why);
