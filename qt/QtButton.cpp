// The Qt push button.
#include "QtButton.h"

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
