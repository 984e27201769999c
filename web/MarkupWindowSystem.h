// The window system of the build-time tool that writes the main form's window into the page.
#pragma once

#include <memory>

#include "core/Platform.h"

namespace web {

// Shown, a window prints its caption on the first line, then its client area as HTML.
std::unique_ptr<platform::WindowSystem> NewMarkupWindowSystem();

}  // namespace web
