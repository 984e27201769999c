// platform::CreateSurface for the Qt back end, on its own so that tests can replace it.
#include "QtSurface.h"

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<QtSurface>(size);
}
}  // namespace platform
