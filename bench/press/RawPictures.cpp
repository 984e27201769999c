/*
 * Draws the two 300 x 200 coordinate pictures straight into the caller's QImage and asks for no
 * repaint. Each function opens a painter on the image, clears it, draws two axes, then walks the
 * ticks, pairing each red line with a label. Labels leave the pen black, so every tick sets the
 * red one again first.
 */
#include "RawPictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QPen WidePen(const QColor& color) {
  return QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The white clear every press begins with: the fill, then a white 3-pixel frame along it.
void Clear(QPainter& painter) {
  const QRect surface(0, 0, 300, 200);
  painter.fillRect(surface, kWhite);
  painter.setPen(WidePen(kWhite));
  painter.setBrush(Qt::NoBrush);
  // drawRect's outline reaches one pixel past the rectangle's width and height, so the shrink puts
  // it on the last column and row, 299 and 199.
  painter.drawRect(surface.adjusted(0, 0, -1, -1));
}

// A label: its text cell filled white, then the number in black, cell top-left at (x, y).
void Label(QPainter& painter, const QFontMetrics& metrics, int x, int y, int value) {
  const QString text = QString::number(value);
  painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), kWhite);
  painter.setPen(kBlack);
  painter.drawText(x, y + metrics.ascent(), text);
}

}  // namespace

void DrawMathematicalRaw(QImage& image) {
  QPainter painter(&image);
  painter.setFont(QApplication::font());
  const QFontMetrics metrics(painter.font());
  Clear(painter);
  const QPen red = WidePen(kRed);
  painter.setPen(red);
  painter.drawLine(0, 100, 300, 100);
  painter.drawLine(150, 0, 150, 200);
  for (int x = 0; x <= 300; x += 50) {
    painter.setPen(red);
    painter.drawLine(x, 95, x, 105);
    Label(painter, metrics, x, 105, x - 150);
  }
  // Button1Click adds 50 before it draws, so its ticks also run from 50 to 250; the last one falls
  // below the image.
  for (int y = 50; y <= 250; y += 50) {
    painter.setPen(red);
    painter.drawLine(145, y, 155, y);
    Label(painter, metrics, 155, y - 15, 100 - y);
  }
}

void DrawComputerRaw(QImage& image) {
  QPainter painter(&image);
  painter.setFont(QApplication::font());
  const QFontMetrics metrics(painter.font());
  Clear(painter);
  const QPen red = WidePen(kRed);
  painter.setPen(red);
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
}
