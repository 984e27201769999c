// The drawing surface on a canvas 2D context; the drawing itself is in web/library.js.
#include "WebSurface.h"

#include <string_view>

#include "WebPage.h"

namespace {

// The page's number for a text. A canvas draws and measures a string it has seen before faster
// than an equal new one, so each distinct text crosses to the page once and keeps its string
// there; the page forgets its strings when the cache forgets the numbers.
int PageText(std::string_view utf8) {
  static TTextCache<int> texts;
  return texts.Get(
      utf8, [](std::string_view text) { return coordinates_text_new(text.data(), text.size()); },
      [] { coordinates_texts_clear(); });
}

}  // namespace

WebSurface::WebSurface(TSize size) : size_(size) {
  if (size.Width > 0 && size.Height > 0)
    handle_ = coordinates_surface_new(size.Width, size.Height, &canDraw_);
}

WebSurface::~WebSurface() {
  if (handle_) coordinates_surface_free(handle_);
}

bool WebSurface::CanDraw() {
  return handle_ != 0 && canDraw_ != 0;
}

void WebSurface::Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) {
  coordinates_surface_rectangle(handle_, x1, y1, x2, y2, pen.Color, pen.Width, brush);
}

void WebSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  coordinates_surface_line(handle_, from.X, from.Y, to.X, to.Y, pen.Color, pen.Width);
}

void WebSurface::Text(TPoint at, std::string_view utf8, TColor color, TColor background) {
  coordinates_surface_text(handle_, at.X, at.Y, PageText(utf8), color, background);
}

TSize WebSurface::TextExtent(std::string_view utf8) {
  return extents_.Get(utf8, [this](std::string_view text) {
    TSize size;
    coordinates_surface_text_extent(handle_, PageText(text), &size.Width, &size.Height);
    return size;
  });
}

TColor WebSurface::Pixel(int x, int y) {
  return coordinates_surface_pixel(handle_, x, y);
}
