// The Qt push button.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/Platform.h"

// A push button that behaves as on the desktop the program was made for: the focused button is
// drawn as the default one. Being the default is also what lets Enter click it; Space and the
// arrow keys, which move the focus on, are QPushButton's own.
class QtButton final : public QPushButton, public platform::Button {
 public:
  QtButton(QWidget* window, const platform::ButtonParams& params);
  // Whether a release of Space is held back, waiting for a repeat's press (see spaceRelease_).
  bool HoldsARelease() const { return spaceRelease_.isActive(); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void LetSpaceGo();

  // X11 repeats a held key as a release and a press with one timestamp, and Qt takes the release
  // for the key's last when the press has not been read yet; Space, which presses as it is let
  // go, would then press at every such repeat. So a release of Space held long enough to repeat
  // waits a moment for that press.
  QTimer spaceRelease_;
  unsigned long spacePressedAt_ = 0;
  unsigned long spaceReleasedAt_ = 0;
};
