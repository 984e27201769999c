// The boundary where the platform's events enter the program, and DeliverEvent, which guards it.
#pragma once

#include <functional>
#include <string>

// Where the errors that escape event handlers go: the application, with its error dialog.
class TEventBoundary {
 public:
  virtual void HandleException(const std::string& message) = 0;

 protected:
  ~TEventBoundary() = default;
};

// Runs an event handler where the platform delivered the event: an error that escapes it goes
// to the boundary instead of into the platform's message loop.
void DeliverEvent(TEventBoundary& boundary, const std::function<void()>& handler) noexcept;
