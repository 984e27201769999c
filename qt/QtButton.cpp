// The Qt push button.
#include "QtButton.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {
// A key repeats only once it has been held this long (the X server's delay is 660 ms unless a
// user shortens it, and seldom below 200): a shorter stroke of Space presses as it is let go.
constexpr unsigned long kShortestRepeatDelayMs = 150;
// How long a later release of Space waits for the press of a key repeat, which the X server
// sends together with it: long enough for a busy machine to read both.
constexpr int kRepeatPressWaitMs = 200;
}  // namespace

QtButton::QtButton(QWidget* window, const platform::ButtonParams& params)
    : QPushButton(QString::fromUtf8(params.caption.c_str()), window) {
  setGeometry(params.bounds.Left, params.bounds.Top, params.bounds.Width, params.bounds.Height);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [onClick = params.onClick] { onClick(); });
  spaceRelease_.setSingleShot(true);
  spaceRelease_.setInterval(kRepeatPressWaitMs);
  connect(&spaceRelease_, &QTimer::timeout, this, &QtButton::LetSpaceGo);
}

void QtButton::focusInEvent(QFocusEvent* event) {
  // A default button looks the same with the focus until keyboard navigation shows focus frames:
  // repainting it then, as QWidget does for every focus change, would paint the same picture again.
  const bool looksTheSame = isDefault() && !window()->testAttribute(Qt::WA_KeyboardFocusChange);
  setDefault(true);
  if (looksTheSame) {
    event->accept();
    return;
  }
  QPushButton::focusInEvent(event);
}

void QtButton::focusOutEvent(QFocusEvent* event) {
  if (spaceRelease_.isActive()) LetSpaceGo();
  setDefault(false);
  QPushButton::focusOutEvent(event);
}

void QtButton::keyPressEvent(QKeyEvent* event) {
  if (spaceRelease_.isActive()) {
    if (event->key() == Qt::Key_Space && event->timestamp() == spaceReleasedAt_) {
      // A repeat: the key is still held.
      spaceRelease_.stop();
      event->accept();
      return;
    }
    LetSpaceGo();
  }
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) spacePressedAt_ = event->timestamp();
  QPushButton::keyPressEvent(event);
}

void QtButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown() &&
      event->timestamp() - spacePressedAt_ >= kShortestRepeatDelayMs) {
    spaceReleasedAt_ = event->timestamp();
    spaceRelease_.start();
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

void QtButton::LetSpaceGo() {
  spaceRelease_.stop();
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QPushButton::keyReleaseEvent(&release);
}
