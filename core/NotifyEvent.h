#pragma once

#include <functional>

class TObject;

// An event handler; Sender is the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs an event handler where the platform delivered the event: an error that escapes it goes
// to the application's error dialog instead of into the platform's message loop.
void DeliverEvent(const std::function<void()>& handler) noexcept;
