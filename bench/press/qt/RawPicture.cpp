// The raw side of press to picture with Qt: QPainter on a QImage, shown by a plain QWidget.
#include "bench/press/RawPicture.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "qt/QtColor.h"

namespace {

constexpr int kWidth = layout::kImage.width;
constexpr int kHeight = layout::kImage.height;
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QPen WidePen(const QColor& color) {
  return QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The white clear every press begins with: the fill, then a white 3-pixel frame along it.
void Clear(QPainter& painter) {
  const QRect surface(0, 0, kWidth, kHeight);
  painter.fillRect(surface, kWhite);
  painter.setPen(WidePen(kWhite));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(surface.adjusted(0, 0, -1, -1));
}

// A label: its text cell filled white, then the number in black, cell top-left at (x, y).
void Label(QPainter& painter, const QFontMetrics& metrics, int x, int y, int value) {
  const QString text = QString::number(value);
  painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), kWhite);
  painter.setPen(kBlack);
  painter.drawText(x, y + metrics.ascent(), text);
}

// The image control's stand-in: paints its picture unscaled.
struct ImageWidget final : QWidget {
  explicit ImageWidget(QWidget* parent) : QWidget(parent) { picture.fill(Qt::black); }
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture); }
  QImage picture{kWidth, kHeight, QImage::Format_RGB32};
};

// One picture: the clear, then `draw` with the red pen set and the application font's metrics;
// then the repaint request.
template <class Draw>
void Paint(ImageWidget& image, Draw draw) {
  {
    QPainter painter(&image.picture);
    painter.setFont(QApplication::font());
    const QFontMetrics metrics(painter.font());
    Clear(painter);
    const QPen red = WidePen(kRed);
    painter.setPen(red);
    draw(painter, metrics, red);
  }
  image.update();
}

}  // namespace

struct RawPicture::Handles {
  QWidget window;
  ImageWidget image{&window};
};

RawPicture::RawPicture() : handles_(std::make_unique<Handles>()) {
  handles_->window.resize(layout::kClientWidth, layout::kClientHeight);
  handles_->image.setGeometry(layout::kImage.left, layout::kImage.top, kWidth, kHeight);
  handles_->window.show();
}

RawPicture::~RawPicture() = default;

void RawPicture::DrawMathematical() {
  Paint(handles_->image, [](QPainter& painter, const QFontMetrics& metrics, const QPen& red) {
    painter.drawLine(0, 100, 300, 100);
    painter.drawLine(150, 0, 150, 200);
    for (int x = 0; x <= 300; x += 50) {
      painter.setPen(red);
      painter.drawLine(x, 95, x, 105);
      Label(painter, metrics, x, 105, x - 150);
    }
    for (int y = 50; y <= 250; y += 50) {
      painter.setPen(red);
      painter.drawLine(145, y, 155, y);
      Label(painter, metrics, 155, y - 15, 100 - y);
    }
  });
}

void RawPicture::DrawComputer() {
  Paint(handles_->image, [](QPainter& painter, const QFontMetrics& metrics, const QPen& red) {
    painter.drawLine(0, 0, 0, 200);
    painter.drawLine(0, 0, 300, 0);
    for (int x = 0; x <= 300; x += 50) {
      painter.setPen(red);
      painter.drawLine(x, 0, x, 10);
      Label(painter, metrics, x, 10, x);
    }
    for (int y = 50; y <= 250; y += 50) {
      painter.setPen(red);
      painter.drawLine(0, y, 10, y);
      Label(painter, metrics, 10, y, y);
    }
  });
}

TColor RawPicture::Pixel(int x, int y) {
  return FromQRgb(handles_->image.picture.pixel(x, y));
}

std::string RawPicture::Toolkit() const {
  return std::string("Qt ") + qVersion();
}

std::string RawPicture::FontName() const {
  const QFontInfo font(QApplication::font());
  return font.family().toStdString() + " " + std::to_string(font.pixelSize()) + " px";
}
