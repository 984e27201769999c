// What a form needs of the application that holds it.
#pragma once

#include "DeliverEvent.h"
#include "Platform.h"

class TForm;

// The application as its forms see it: the windowing system their windows are made in, the
// boundary their events enter the program through, and where a form says it was closed.
class TFormHost : public TEventBoundary {
 public:
  virtual platform::WindowSystem& WindowSystem() = 0;
  virtual void FormClosed(TForm& form) = 0;

 protected:
  ~TFormHost() = default;
};
