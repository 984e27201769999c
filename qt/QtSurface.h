// The Qt drawing surface.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/Platform.h"
#include "core/TextCache.h"

// A QImage without alpha. One painter stays open on it while drawing goes on and is closed
// before the image is shown or read, so a whole picture costs one painter set-up.
class QtSurface : public platform::Surface {
 public:
  explicit QtSurface(TSize size);
  ~QtSurface() override;

  TSize Size() const override { return {image_.width(), image_.height()}; }
  bool CanDraw() override;
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) override;
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Text(TPoint at, std::string_view utf8, TColor color, TColor background) override;
  TSize TextExtent(std::string_view utf8) override;
  // The colour of a pixel inside the raster, as shown on screen: the tests' read-back.
  TColor Pixel(int x, int y);

  // The finished picture; ends any drawing under way.
  const QImage& Image();

 private:
  // Opens the painter (and with it the font's metrics) unless it is open; false when it cannot.
  bool Open();
  void SetPen(const TPen& pen);
  // A text as Qt holds it, with its advance width in the surface's font, which never changes.
  struct Cell {
    QString text;
    int advance = 0;
  };
  const Cell& TextCell(std::string_view utf8);

  QImage image_;
  QPainter painter_;
  // The QPen of the pen state last drawn with: a run of lines with one pen reuses one QPen, which
  // Qt's raster engine recognises and does not set up again for every line.
  QPen pen_;
  TPen penState_;
  bool hasPen_ = false;
  std::optional<QFontMetrics> metrics_;
  TTextCache<Cell> cells_;
};
