// The system's message font.
#pragma once

#include "DesignScale.h"
#include "WinApi.h"

// A new font like the system's message font (non-client metrics), or the stock GUI font when the
// system does not say (null when neither can be had), at its design size (its size at 96 DPI) times
// the scale; the caller deletes it with DeleteObject. The system gives the font at the DPI it
// reports, so its design size is that size brought back to 96 DPI.
HFONT CreateMessageFont(const DesignScale& scale = DesignScale());
