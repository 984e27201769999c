// A raster on a canvas 2D context of the page, with the canvas rules of the core.
#pragma once

#include "core/Platform.h"
#include "core/TextCache.h"

// A 300 x 200 (or any size) opaque canvas of the page's. Once an image control of its size shows
// it, it is drawn straight on that control's canvas element; until then it is kept off the page.
class WebSurface : public platform::Surface {
 public:
  explicit WebSurface(TSize size);
  ~WebSurface() override;
  WebSurface(const WebSurface&) = delete;
  WebSurface& operator=(const WebSurface&) = delete;

  TSize Size() const override { return size_; }
  bool CanDraw() override;
  void Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) override;
  void Line(TPoint from, TPoint to, const TPen& pen) override;
  void Text(TPoint at, std::string_view utf8, TColor color, TColor background) override;
  TSize TextExtent(std::string_view utf8) override;
  // The colour of a pixel inside the raster, as shown on screen: the tests' read-back.
  TColor Pixel(int x, int y);

  // The page's handle of the raster; 0 when it has none.
  int Handle() const { return handle_; }

 private:
  TSize size_;
  int handle_ = 0;
  int canDraw_ = 0;  // kept by the page
  // The surface's font never changes: each text is measured by the page once.
  TTextCache<TSize> extents_;
};
