// The Qt push button.
#pragma once

#include <QPushButton>
#include <functional>

#include "core/Platform.h"

// A push button that behaves as on the desktop the program was made for: the focused button is
// drawn as the default one. Being the default is also what lets Enter click it; Space and the
// arrow keys, which move the focus on, are QPushButton's own.
class QtButton final : public QPushButton, public platform::Button {
 public:
  QtButton(QWidget* window, const platform::ButtonParams& params);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
