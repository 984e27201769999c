// The floor of press to picture with Qt: QPainter on a 300 x 200 QImage that a QWidget shows.
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QWidget>

#include "bench/press/PlainPicture.h"

namespace {

// Window and picture in one: drawing goes into the image, and paintEvent only copies that onto the
// widget, so a repaint never redraws axes or labels.
struct Picture final : QWidget {
  Picture() { resize(300, 200); }
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image); }
  QImage image{300, 200, QImage::Format_RGB32};
};

const QPen kRed(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// A number in black on white, the white hiding what lies beneath; (x, y) is its top-left corner.
void Number(QPainter& painter, int x, int y, int number) {
  const QString text = QString::number(number);
  const QFontMetrics metrics = painter.fontMetrics();
  painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(x, y + metrics.ascent(), text);
  // Puts the red pen back for the caller's next tick, since the Draw methods set it only once,
  // before the axes.
  painter.setPen(kRed);
}

}  // namespace

struct PlainPicture::Window {
  Picture picture;
};

PlainPicture::PlainPicture() : window_(std::make_unique<Window>()) {
  // A new QImage has undefined pixels, so it is filled before the window can show them.
  window_->picture.image.fill(Qt::white);
  window_->picture.show();
}

PlainPicture::~PlainPicture() = default;

void PlainPicture::DrawMathematical() {
  QImage& image = window_->picture.image;
  {
    // The inner block ends the painter before update(), so nothing is still drawing on the image
    // when the widget paints it.
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(kRed);
    painter.drawLine(0, 100, 300, 100);
    painter.drawLine(150, 0, 150, 200);
    for (int x = 0; x <= 300; x += 50) {
      painter.drawLine(x, 95, x, 105);
      Number(painter, x, 105, x - 150);
    }
    for (int y = 50; y <= 250; y += 50) {
      painter.drawLine(145, y, 155, y);
      Number(painter, 155, y - 15, 100 - y);
    }
  }
  window_->picture.update();
}

void PlainPicture::DrawComputer() {
  QImage& image = window_->picture.image;
  {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(kRed);
    painter.drawLine(0, 0, 0, 200);
    painter.drawLine(0, 0, 300, 0);
    // At x = 300 the tick is centred one past the last column, 299, so only the left part of its
    // 3-pixel width shows.
    for (int x = 0; x <= 300; x += 50) {
      painter.drawLine(x, 0, x, 10);
      Number(painter, x, 10, x);
    }
    for (int y = 50; y <= 250; y += 50) {
      painter.drawLine(0, y, 10, y);
      Number(painter, 10, y, y);
    }
  }
  window_->picture.update();
}

TColor PlainPicture::Pixel(int x, int y) {
  const QRgb pixel = window_->picture.image.pixel(x, y);
  return RGBToColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

std::string PlainPicture::Toolkit() const {
  return std::string("Qt ") + qVersion();
}

std::string PlainPicture::FontName() const {
  // QFontInfo describes the font actually matched, which can differ from the one the application
  // asked for.
  const QFontInfo font(QApplication::font());
  return font.family().toStdString() + " " + std::to_string(font.pixelSize()) + " px";
}
