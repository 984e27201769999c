// Registering the window classes of this back end.
#pragma once

#include "WinApi.h"

// Registers a window class of ours: arrow cursor, button-face background, no icon of its own
// (the system's default application icon is shown).
ATOM RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);
