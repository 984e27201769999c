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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Neither our window nor QtImage declares a meta-object of its own: both are QWidgets to Qt.
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* image = dynamic_cast<QtImage*>(object)) return new ImageAccessible(image);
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
