// How the canvas's Rectangle reaches the surface: no stroke where the frame changes no pixel.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Geometry.h"
#include "Platform.h"

// Whether a frame of `penWidth` in the brush's colour changes a pixel of a surface of `surface`
// size, around the fill [x1, x2) x [y1, y2). It runs along the fill's outermost pixels, centred on
// them, so it reaches at most half its width outside; what it covers inside the fill is the fill's
// colour already, and what lies off the surface is not seen.
// Worked out in 64 bits: no corner and pen of the int range overflows.
inline bool FrameShowsBeyondFill(int x1, int y1, int x2, int y2, int penWidth, TSize surface) {
  const std::int64_t reach = penWidth / 2;
  if (reach <= 0) return false;
  const std::int64_t left = std::max(x1 - reach, std::int64_t{0});
  const std::int64_t top = std::max(y1 - reach, std::int64_t{0});
  const std::int64_t right = std::min(x2 + reach, std::int64_t{surface.Width});
  const std::int64_t bottom = std::min(y2 + reach, std::int64_t{surface.Height});
  if (right <= left || bottom <= top) return false;
  return !(x1 <= left && y1 <= top && x2 >= right && y2 >= bottom);
}

// Fills [x1, x2) x [y1, y2) with the brush and frames it with the pen. A frame in the brush's
// colour that changes no pixel is not stroked; one that shows is the surface's own stroke, round
// joins and all, so that it gives the same pixels as any other frame of that pen.
inline void DrawRectangle(platform::Surface& surface, int x1, int y1, int x2, int y2,
                          const TPen& pen, TColor brush) {
  const bool unseen = pen.Color == brush && x1 < x2 && y1 < y2 &&
                      !FrameShowsBeyondFill(x1, y1, x2, y2, pen.Width, surface.Size());
  surface.Rectangle(x1, y1, x2, y2, unseen ? TPen{brush, 0} : pen, brush);
}
