// <windows.h> as this back end uses it, safe to include before or after the class library.
#pragma once

// Wide-character API, no min/max macros, and none of the macros that rename our own names.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>

// TCanvas::TextOut would become TextOutW. The back end calls the W functions by their own names.
#undef TextOut
