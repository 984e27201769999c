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

bool QtSurface::Open() {
  if (painter_.isActive()) return true;
  // A painter that does not open leaves the picture as it is; so does every call until one does.
  if (image_.isNull() || !painter_.begin(&image_)) return false;
  painter_.setFont(PictureFont());
  if (!metrics_) metrics_.emplace(painter_.font());
  return true;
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
  painter_.setPen(pen_);
}

void QtSurface::Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) {
  if (!Open()) return;
  QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  painter_.fillRect(area, ToQColor(brush));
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
  if (!Open()) return;
  SetPen(pen);
  painter_.drawLine(from.X, from.Y, to.X, to.Y);
}

// Each distinct text is converted and measured once. Needs the painter open (the metrics).
const QtSurface::Cell& QtSurface::TextCell(std::string_view utf8) {
  return cells_.Get(utf8, [this](std::string_view text) {
    Cell cell;
    cell.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    cell.advance = metrics_->horizontalAdvance(cell.text);
    return cell;
  });
}

void QtSurface::Text(TPoint at, std::string_view utf8, TColor color, TColor background) {
  if (!Open()) return;
  const Cell& cell = TextCell(utf8);
  painter_.fillRect(at.X, at.Y, cell.advance, metrics_->height(), ToQColor(background));
  painter_.setPen(ToQColor(color));
  painter_.drawText(at.X, at.Y + metrics_->ascent(), cell.text);
}

TSize QtSurface::TextExtent(std::string_view utf8) {
  if (!Open()) return {};
  return {TextCell(utf8).advance, metrics_->height()};
}

TColor QtSurface::Pixel(int x, int y) {
  return FromQRgb(Image().pixel(x, y));
}
