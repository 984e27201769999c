// The type of event handlers.
#pragma once

#include <functional>

class TObject;

// An event handler; Sender is the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
