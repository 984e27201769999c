// The system's message font.
#pragma once

#include "WinApi.h"

// A new font like the system's message font (non-client metrics), or the stock GUI font when the
// system does not say; the caller deletes it with DeleteObject.
HFONT CreateMessageFont();
