// The Qt image control.
#include "QtImage.h"

#include <QPainter>

QtImage::QtImage(QWidget* window, const TBounds& bounds) : QWidget(window) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  setFocusPolicy(Qt::NoFocus);
}

void QtImage::SetPicture(platform::Surface* picture) {
  picture_ = dynamic_cast<QtSurface*>(picture);
  update();
}

void QtImage::Invalidate() {
  if (repaintRequested_) return;
  repaintRequested_ = true;
  update();
}

void QtImage::paintEvent(QPaintEvent* /*event*/) {
  repaintRequested_ = false;
  if (!picture_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_->Image());
}
