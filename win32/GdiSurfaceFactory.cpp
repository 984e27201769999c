// platform::CreateSurface for the Win32 back end, on its own so that tests can replace it.
#include "GdiSurface.h"

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<GdiSurface>(size);
}
}  // namespace platform
