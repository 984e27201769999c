// The Qt drawing surface: QPainter on a QImage.
#include "QtSurface.h"

#include <QFontMetrics>

#include "DesignFont.h"
#include "QtColor.h"

QtSurface::QtSurface(TSize size) {
  if (size.Width > 0 && size.Height > 0) {
    image_ = QImage(size.Width, size.Height, QImage::Format_RGB32);
    image_.fill(Qt::black);
  }
}

QtSurface::~QtSurface() {
  if (painter_.isActive()) painter_.end();
}

// A painter opens on any image that is not null; it is opened by the first drawing call.
bool QtSurface::CanDraw() {
  return !image_.isNull();
}

QPainter& QtSurface::Painter() {
  if (!painter_.isActive() && !image_.isNull() && painter_.begin(&image_)) {
    painter_.setFont(PictureFont());
    if (!metrics_) metrics_.emplace(painter_.font());
  }
  return painter_;
}

const QImage& QtSurface::Image() {
  if (painter_.isActive()) painter_.end();
  return image_;
}

void QtSurface::SetPen(const TPen& pen) {
  if (!hasPen_ || pen != penState_) {
    // A 1-pixel line leaves out its last pixel; wider ones have round ends and joins.
    bool wide = pen.Width > 1;
    pen_ = QPen(ToQColor(pen.Color), wide ? pen.Width : 1, Qt::SolidLine,
                wide ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    penState_ = pen;
    hasPen_ = true;
  }
  Painter().setPen(pen_);
}

void QtSurface::Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) {
  QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  Painter().fillRect(area, ToQColor(brush));
  if (pen.Width <= 0) return;
  if (pen.Width == 1) {
    // Four 1-pixel strips: Qt's outline of a rectangle that reaches past the surface's top-left
    // corner leaves out the far corner's pixel.
    QColor color = ToQColor(pen.Color);
    painter_.fillRect(area.left(), area.top(), area.width(), 1, color);
    painter_.fillRect(area.left(), area.bottom(), area.width(), 1, color);
    painter_.fillRect(area.left(), area.top(), 1, area.height(), color);
    painter_.fillRect(area.right(), area.top(), 1, area.height(), color);
    return;
  }
  SetPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(area.adjusted(0, 0, -1, -1));
}

void QtSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  SetPen(pen);
  painter_.drawLine(from.X, from.Y, to.X, to.Y);
}

const QtSurface::Cell& QtSurface::TextCell(std::string_view utf8) {
  auto known = cells_.find(utf8);
  if (known != cells_.end()) return known->second;
  // Each distinct text is converted and measured once; a program that draws ever new texts starts
  // afresh now and then.
  constexpr std::size_t kMostTexts = 4096;
  if (cells_.size() == kMostTexts) cells_.clear();
  Cell cell;
  cell.text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  cell.advance = metrics_->horizontalAdvance(cell.text);
  return cells_.emplace(std::string(utf8), std::move(cell)).first->second;
}

void QtSurface::Text(TPoint at, std::string_view utf8, TColor color, TColor background) {
  if (!CanDraw()) return;
  QPainter& painter = Painter();
  const Cell& cell = TextCell(utf8);
  painter.fillRect(at.X, at.Y, cell.advance, metrics_->height(), ToQColor(background));
  painter.setPen(ToQColor(color));
  painter.drawText(at.X, at.Y + metrics_->ascent(), cell.text);
}

TSize QtSurface::TextExtent(std::string_view utf8) {
  if (!CanDraw()) return {};
  Painter();  // opens the painter and with it the font's metrics
  return {TextCell(utf8).advance, metrics_->height()};
}

TColor QtSurface::Pixel(int x, int y) {
  return FromQRgb(Image().pixel(x, y));
}
