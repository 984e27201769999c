// The error dialog on a page: it waits for the end of the click that raised it.
#pragma once

#include <functional>
#include <string>

#include "core/Platform.h"

namespace web {

// Keeps the error dialog asked for until the click being handled has returned; then
// coordinates_click opens it and waits for the answer. Outside a click nothing could wait for
// it: that is Kill.
void AskOnceHandled(std::string title, std::string text,
                    std::function<void(platform::ErrorAnswer)> answered);

}  // namespace web
