// The drawing surface on a canvas 2D context; the drawing itself is in web/library.js.
#include "WebSurface.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "WebPage.h"

namespace {

// The page's number for a text. A canvas draws and measures a string it has seen before faster
// than an equal new one, so each distinct text crosses to the page once and keeps its string
// there. A program that draws ever new texts starts the table afresh now and then.
int PageText(std::string_view utf8) {
  constexpr std::size_t kMostTexts = 4096;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  static std::unordered_map<std::string, int, Hash, std::equal_to<>> texts;
  auto known = texts.find(utf8);
  if (known != texts.end()) return known->second;
  if (texts.size() == kMostTexts) {
    texts.clear();
    coordinates_texts_clear();
  }
  int text = coordinates_text_new(utf8.data(), utf8.size());
  texts.emplace(utf8, text);
  return text;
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
  auto known = extents_.find(utf8);
  if (known != extents_.end()) return known->second;
  TSize size;
  coordinates_surface_text_extent(handle_, PageText(utf8), &size.Width, &size.Height);
  extents_.emplace(utf8, size);
  return size;
}

TColor WebSurface::Pixel(int x, int y) {
  return coordinates_surface_pixel(handle_, x, y);
}
