// The Qt image control.
#include "QtImage.h"

#include <QAccessible>
#include <QPainter>

#include "QtAccessible.h"
#include "ScaledPicture.h"

QtImage::QtImage(QWidget* window, const TBounds& bounds)
    : QWidget(window), announcement_(new QtAnnouncement(this)) {
  setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  setFocusPolicy(Qt::NoFocus);
  InstallAccessibility();
}

void QtImage::SetPicture(platform::Surface* picture) {
  // Null, or a surface that is not a QtSurface, leaves no picture to draw. The control does not
  // own the surface, which must outlive its use here.
  picture_ = dynamic_cast<QtSurface*>(picture);
  update();
}

void QtImage::RequestRepaint() {
  update();
}

void QtImage::SetAccessibleText(std::function<platform::AccessibleText()> describe) {
  describe_ = std::move(describe);
}

void QtImage::Announce() {
  if (!QAccessible::isActive()) return;
  announcement_->text = QString::fromStdString(Describe().name);
  // Shown again each time, so that the same text is announced again.
  QAccessibleEvent shown(announcement_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

platform::AccessibleText QtImage::Describe() const {
  // Called anew for each query, so the text is current; without a function both strings are empty.
  return describe_ ? describe_() : platform::AccessibleText{};
}

void QtImage::paintEvent(QPaintEvent* /*event*/) {
  Repainting();
  if (QAccessible::isActive()) {
    // Once per picture change: a screen reader asks again when it cares.
    for (QAccessible::Event change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
      QAccessibleEvent event(this, change);
      QAccessible::updateAccessibility(&event);
    }
  }
  if (!picture_) return;
  QPainter painter(this);
  if (painter.isActive()) DrawScaledPicture(painter, picture_->Image());
}
