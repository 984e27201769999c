// The Qt push button.
#include "QtButton.h"

#include <QFocusEvent>

QtButton::QtButton(QWidget* window, const platform::ButtonParams& params)
    : QPushButton(QString::fromUtf8(params.caption.c_str()), window) {
  setGeometry(params.bounds.Left, params.bounds.Top, params.bounds.Width, params.bounds.Height);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [onClick = params.onClick] { onClick(); });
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
  setDefault(false);
  QPushButton::focusOutEvent(event);
}
