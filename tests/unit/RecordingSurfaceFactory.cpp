// platform::CreateSurface for a test program: every surface records its calls instead of drawing.
#include "RecordingSurfaceFactory.h"

#include <memory>

#include "RecordingSurface.h"

std::vector<std::string> recordedCalls;
std::vector<TSize> recordedSurfaceSizes;

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  recordedSurfaceSizes.push_back(size);
  return std::make_unique<RecordingSurface>(recordedCalls);
}
}  // namespace platform
