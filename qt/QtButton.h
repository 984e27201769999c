#pragma once

#include <QPushButton>
#include <functional>

#include "core/Platform.h"

// A push button that behaves as on the desktop the program was made for: the focused button is
// drawn as the default one, Enter and Space click it, the arrow keys move the focus on.
class QtButton final : public QPushButton, public platform::Button {
 public:
  QtButton(QWidget* window, const platform::ButtonParams& params);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
