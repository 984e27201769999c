#pragma once

// <windows.h> as this back end uses it: wide-character API, no min/max macros. Its macros
// (TextOut, DrawText, CreateWindow, ...) clash with the class library's names, so no file that
// includes core/Canvas.h may include this one.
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
