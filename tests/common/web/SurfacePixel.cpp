// A canvas surface's pixel, for the tests.
#include "tests/common/SurfacePixel.h"

#include "web/WebSurface.h"

TColor SurfacePixel(platform::Surface& surface, int x, int y) {
  return dynamic_cast<WebSurface&>(surface).Pixel(x, y);
}
