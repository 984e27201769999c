// DeliverEvent: the one place where errors escaping event handlers are caught.
#include "DeliverEvent.h"

#include <exception>

void DeliverEvent(TEventBoundary& boundary, const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    boundary.HandleException(error.what());
  } catch (...) {
    boundary.HandleException("Unknown error");
  }
}
