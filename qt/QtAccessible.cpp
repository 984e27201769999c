// What Qt's accessibility (AT-SPI on Linux) reports of our windows and image controls.
#include "QtAccessible.h"

#include <QAccessibleWidget>

#include "QtImage.h"

namespace {

class ImageAccessible final : public QAccessibleWidget {
 public:
  explicit ImageAccessible(QtImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  QString text(QAccessible::Text kind) const override {
    auto* image = static_cast<QtImage*>(widget());
    if (kind == QAccessible::Name) return QString::fromStdString(image->Describe().name);
    if (kind == QAccessible::Description) {
      return QString::fromStdString(image->Describe().description);
    }
    return QAccessibleWidget::text(kind);
  }
};

// Orca 43 speaks an object that is not focused when it is a notification being shown
// (object:state-changed:showing): "notification" and its name. Qt 6.4 has no announcement event
// (6.8's QAccessibleAnnouncementEvent), and Orca ignores name changes away from the focus and
// live-region attributes outside web pages, so each announcement shows this object again.
class AnnouncementAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncementAccessible(QtAnnouncement* announcement)
      : QAccessibleWidget(announcement, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<QtAnnouncement*>(widget())->text;
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Neither our window nor QtImage declares a meta-object of its own: both are QWidgets to Qt.
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* image = dynamic_cast<QtImage*>(object)) return new ImageAccessible(image);
  if (auto* announcement = dynamic_cast<QtAnnouncement*>(object)) {
    return new AnnouncementAccessible(announcement);
  }
  auto* widget = static_cast<QWidget*>(object);
  if (widget->isWindow()) return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}
