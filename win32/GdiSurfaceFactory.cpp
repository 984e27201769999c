#include "GdiSurface.h"

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<GdiSurface>(size);
}
}  // namespace platform
