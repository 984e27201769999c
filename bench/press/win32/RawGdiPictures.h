#pragma once

#include <memory>
#include <string>

#include "core/Color.h"

// The raw side on Windows: a top-level window of its own whose child, at the image control's
// place, shows a 300 x 200 top-down 24-bit DIB section. Both pictures are drawn into it straight
// with GDI, as a Win32 program without our class library would draw them: the same white clear
// and frame, the same pens (3 pixels, geometric, round ends and joins), the same opaque text
// cells in the system's message font, in the same order; then one repaint request.
class RawGdiPicture {
 public:
  RawGdiPicture();
  ~RawGdiPicture();
  RawGdiPicture(const RawGdiPicture&) = delete;
  RawGdiPicture& operator=(const RawGdiPicture&) = delete;

  void DrawMathematical();
  void DrawComputer();
  TColor Pixel(int x, int y);
  std::string FontName() const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};
