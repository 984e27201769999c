// The Qt top-level window.
#include "QtWindow.h"

#include <QCloseEvent>

#include "QtAccessible.h"
#include "QtButton.h"
#include "QtImage.h"

class QtWindow::Widget final : public QWidget {
 public:
  explicit Widget(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    if (onClose_) onClose_();
  }

 private:
  std::function<void()> onClose_;
};

QWidget* QtWindow::TopLevel() const {
  return widget_.get();
}

QtWindow::QtWindow(const platform::WindowParams& params)
    : widget_(std::make_unique<Widget>(params.onClose)) {
  InstallAccessibility();
  widget_->setWindowTitle(QString::fromUtf8(params.caption.c_str()));
  widget_->resize(params.clientSize.Width, params.clientSize.Height);
  // A top-level widget's position is that of its frame.
  widget_->move(params.position.X, params.position.Y);
}

QtWindow::~QtWindow() = default;

std::unique_ptr<platform::Button> QtWindow::CreateButton(const platform::ButtonParams& params) {
  auto button = std::make_unique<QtButton>(widget_.get(), params);
  if (!firstButton_) firstButton_ = button.get();
  return button;
}

std::unique_ptr<platform::Image> QtWindow::CreateImage(const TBounds& bounds) {
  return std::make_unique<QtImage>(widget_.get(), bounds);
}

void QtWindow::Show() {
  // The first button is the default one before the window first paints, so that the first paint
  // is the window's final picture; the focus itself comes when the window is activated.
  if (firstButton_) static_cast<QtButton*>(firstButton_.data())->setDefault(true);
  widget_->show();
  if (firstButton_ && !widget_->focusWidget()) firstButton_->setFocus();
}
