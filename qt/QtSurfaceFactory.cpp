#include "QtSurface.h"

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<QtSurface>(size);
}
}  // namespace platform
