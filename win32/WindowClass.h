// Registering the window classes of this back end, and tying a window to its object.
#pragma once

#include "WinApi.h"

// Registers a window class of ours: arrow cursor, button-face background, no icon of its own
// (the system's default application icon is shown).
ATOM RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

// Keeps the object a window belongs to in its GWLP_USERDATA; false when the window did not take it
// (SetWindowLongPtrW returns the old value, 0 here, so only the last error tells).
bool KeepWindowObject(HWND hwnd, void* object);
