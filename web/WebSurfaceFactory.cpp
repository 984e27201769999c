// platform::CreateSurface of the shipped program.
#include "WebSurface.h"

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<WebSurface>(size);
}
}  // namespace platform
