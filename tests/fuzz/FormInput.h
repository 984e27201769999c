#pragma once

#include <string>
#include <string_view>

// What became of one form description given to the program's main window class.
struct FormOutcome {
  bool built = false;
  std::string error;  // the EFormError's message when not built
};

// Reads the text as a form description and, when it reads, applies it to a fresh TForm1 as
// start-up does. A description that cannot be read or applied ends in its EFormError; anything
// else (another exception, a broken promise of the loader) escapes as std::logic_error or worse.
FormOutcome BuildFormFrom(std::string_view text);
