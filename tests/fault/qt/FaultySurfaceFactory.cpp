/*
 * Makes surfaces that inject faults over QtSurface, running scheduled functions from Qt's event
 * loop after 100 ms.
 */
#include <QTimer>

#include "qt/QtSurface.h"
#include "tests/fault/FaultySurface.h"

namespace platform {
std::unique_ptr<Surface> CreateSurface(TSize size) {
  return std::make_unique<FaultySurface<QtSurface>>(
      size, [](std::function<void()> run) { QTimer::singleShot(100, std::move(run)); });
}
}  // namespace platform
