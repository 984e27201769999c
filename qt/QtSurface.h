// The Qt drawing surface.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Platform.h"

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
  QPainter& Painter();
  void SetPen(const TPen& pen);
  // A text as Qt holds it, with its advance width in the surface's font, which never changes.
  struct Cell {
    QString text;
    int advance = 0;
  };
  const Cell& TextCell(std::string_view utf8);
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };

  QImage image_;
  QPainter painter_;
  // The QPen of the pen state last drawn with: a run of lines with one pen reuses one QPen, which
  // Qt's raster engine recognises and does not set up again for every line.
  QPen pen_;
  TPen penState_;
  bool hasPen_ = false;
  std::optional<QFontMetrics> metrics_;
  std::unordered_map<std::string, Cell, TextHash, std::equal_to<>> cells_;
};
