// A GDI surface's pixel, for the tests and benchmarks.
#include "tests/common/SurfacePixel.h"

#include "win32/GdiSurface.h"

TColor SurfacePixel(platform::Surface& surface, int x, int y) {
  return dynamic_cast<GdiSurface&>(surface).Pixel(x, y);
}
