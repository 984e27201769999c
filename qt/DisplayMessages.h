// The lines the program prints when it finds no display or loses the one it had.
#pragma once

#include <QString>
#include <string>

// Why no windowing system could be reached, naming each one Qt was told to try, without the
// program's title.
std::string NoDisplayMessage();

// Whether a warning from Qt is the last thing it says before it ends the process because the
// connection to the compositor broke.
bool IsLostCompositorWarning(const QString& message);
