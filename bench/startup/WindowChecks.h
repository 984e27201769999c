// Whether a window seen through X is painted yet.
#pragma once

#include <X11/Xlib.h>

// Whether the window's controls are painted: a stretch of its background is light all over, and
// each button shows both its light face and its dark caption. A window that is mapped but not yet
// painted shows whatever lay beneath it (black root), so it fails.
bool ShowsBothButtons(Display* display, Window window);
