// The tests' and benchmarks' read-back of a drawn surface, which the program itself never needs.
#pragma once

#include "core/Color.h"
#include "core/Platform.h"

// The colour of a pixel inside the raster, as shown on screen; the surface is the back end's own.
TColor SurfacePixel(platform::Surface& surface, int x, int y);
