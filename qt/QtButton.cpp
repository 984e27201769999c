#include "QtButton.h"

#include <QKeyEvent>

QtButton::QtButton(QWidget* window, const platform::ButtonParams& params)
    : QPushButton(QString::fromUtf8(params.caption.c_str()), window) {
  setGeometry(params.bounds.Left, params.bounds.Top, params.bounds.Width, params.bounds.Height);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [onClick = params.onClick] { onClick(); });
}

void QtButton::focusInEvent(QFocusEvent* event) {
  setDefault(true);
  QPushButton::focusInEvent(event);
}

void QtButton::focusOutEvent(QFocusEvent* event) {
  setDefault(false);
  QPushButton::focusOutEvent(event);
}

void QtButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) click();
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusPreviousChild();
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextChild();
      break;
    default:
      QPushButton::keyPressEvent(event);
  }
}
