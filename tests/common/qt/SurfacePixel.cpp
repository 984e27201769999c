// A Qt surface's pixel, for the tests and benchmarks.
#include "tests/common/SurfacePixel.h"

#include "qt/QtSurface.h"

TColor SurfacePixel(platform::Surface& surface, int x, int y) {
  return dynamic_cast<QtSurface&>(surface).Pixel(x, y);
}
