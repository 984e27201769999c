// What Qt's accessibility (AT-SPI on Linux) reports of an image control.
#include "QtImageAccessible.h"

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

QAccessibleInterface* ImageFactory(const QString& /*className*/, QObject* object) {
  // QtImage declares no meta-object of its own, so its class name is QWidget's: test the type.
  auto* image = dynamic_cast<QtImage*>(object);
  return image ? new ImageAccessible(image) : nullptr;
}

}  // namespace

void InstallImageAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ImageFactory);
    return true;
  }();
  (void)installed;
}
