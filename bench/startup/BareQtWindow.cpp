// The floor for start-up and memory: the program's window with its three controls in the same
// places, written straight against Qt Widgets, the first button the default one before it shows.
// The image control has no picture yet, as at start.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "Layout.h"

namespace {
void Place(QWidget& widget, layout::Rect r) {
  widget.setGeometry(r.left, r.top, r.width, r.height);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8("Велдрана"));
  window.resize(layout::kClientWidth, layout::kClientHeight);
  window.move(layout::kLeft, layout::kTop);
  QWidget image(&window);
  Place(image, layout::kImage);
  QPushButton button1(QString::fromUtf8("Математическая система координат"), &window);
  Place(button1, layout::kButton1);
  QPushButton button2(QString::fromUtf8("Компьютерная система координат"), &window);
  Place(button2, layout::kButton2);
  button1.setDefault(true);
  window.show();
  button1.setFocus();
  return app.exec();
}
