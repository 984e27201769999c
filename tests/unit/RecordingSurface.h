#pragma once

// A surface that draws nothing and writes down every call the canvas makes of it, one line each.

#include <string>
#include <vector>

#include "core/Platform.h"

class RecordingSurface final : public platform::Surface {
 public:
  explicit RecordingSurface(std::vector<std::string>& log, bool canDraw = true)
      : log_(log), canDraw_(canDraw) {}

  TSize Size() const override { return {300, 200}; }
  bool CanDraw() override { return canDraw_; }
  // "Rectangle 0,0,300,200 pen FFFFFF/1 brush FFFFFF" (colours as hexadecimal TColor values)
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) override;
  // "Line 0,100,300,100 pen 0000FF/3"
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  // "Text 0,105 '-150' 000000 on FFFFFF"
  void Text(TPoint at, std::string_view utf8, TColor color, TColor background) override;
  // A made-up size: 7 pixels a byte by 13.
  TSize TextExtent(std::string_view utf8) override;

 private:
  std::vector<std::string>& log_;
  bool canDraw_;
};
