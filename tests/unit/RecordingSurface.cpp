// Writes down each call of a RecordingSurface as one line of text.
#include "RecordingSurface.h"

#include <cstdio>
#include <initializer_list>

namespace {

// A comma goes before each number but the first, told by the text still being empty: {10, 20}
// gives "10,20".
std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (int value : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

// Leading zeros are kept, so 0x0000FF gives "0000FF", and the buffer has room for the eight digits
// of a 32-bit value.
std::string Hex(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
  return text;
}

std::string Pen(const TPen& pen) {
  return " pen " + Hex(pen.Color) + "/" + std::to_string(pen.Width);
}

}  // namespace

void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2, const TPen& pen, TColor brush) {
  log_.push_back("Rectangle " + Numbers({x1, y1, x2, y2}) + Pen(pen) + " brush " + Hex(brush));
}

void RecordingSurface::Line(TPoint from, TPoint to, const TPen& pen) {
  log_.push_back("Line " + Numbers({from.X, from.Y, to.X, to.Y}) + Pen(pen));
}

void RecordingSurface::Text(TPoint at, std::string_view utf8, TColor color, TColor background) {
  log_.push_back("Text " + Numbers({at.X, at.Y}) + " '" + std::string(utf8) + "' " + Hex(color) +
                 " on " + Hex(background));
}

// A fixed measure, 7 pixels a byte and 13 high, keeps expected results independent of installed
// fonts. It adds nothing to the log.
TSize RecordingSurface::TextExtent(std::string_view utf8) {
  return {static_cast<int>(utf8.size()) * 7, 13};
}
