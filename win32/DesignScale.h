// The factor at which the form's 96-DPI design is shown.
#pragma once

#include "core/Geometry.h"

// The form's values are pixels of a design at 96 DPI, with the message font at its size there.
// Windows shows a program that declares no DPI awareness scaled whole and tells it 96 DPI, so
// there the factor is 1; Wine tells it the screen's own DPI and scales nothing, so the back end
// scales the design itself: places, sizes and the font by one factor, DPI / 96.
class DesignScale {
 public:
  static constexpr int kDesignDpi = 96;

  DesignScale() = default;  // the design as it is
  explicit DesignScale(int dpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}
  // At the DPI the program is told the screen has.
  static DesignScale OfScreen();

  int Dpi() const { return dpi_; }
  bool IsDesign() const { return dpi_ == kDesignDpi; }

  // Rounded to the nearest pixel, halves away from zero.
  int Scaled(int designPixels) const;
  // Back to the design's pixels.
  int Unscaled(int shownPixels) const;
  TPoint Scaled(TPoint design) const;
  TSize Scaled(TSize design) const;
  // Both edges are scaled, so that controls that meet in the design still meet.
  TBounds Scaled(const TBounds& design) const;

 private:
  int dpi_ = kDesignDpi;
};
