// The factor at which the form's 96-DPI design is shown.
#include "DesignScale.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "WinApi.h"

namespace {

// value * multiplier / divisor (divisor > 0), rounded to the nearest, halves away from zero, as
// MulDiv does; unlike MulDiv it has no -1 for "overflow": a result past an int's range is held
// at its end.
int Proportion(std::int64_t value, int multiplier, int divisor) {
  const std::int64_t product = value * multiplier;
  const std::int64_t half = divisor / 2;
  const std::int64_t rounded = (product >= 0 ? product + half : product - half) / divisor;
  return static_cast<int>(std::clamp<std::int64_t>(rounded, INT_MIN, INT_MAX));
}

}  // namespace

DesignScale DesignScale::OfScreen() {
  HDC screen = GetDC(nullptr);
  if (!screen) return {};
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return DesignScale(dpi);
}

int DesignScale::Scaled(int designPixels) const {
  return Proportion(designPixels, dpi_, kDesignDpi);
}

int DesignScale::Unscaled(int shownPixels) const {
  return Proportion(shownPixels, kDesignDpi, dpi_);
}

TPoint DesignScale::Scaled(TPoint design) const {
  return {Scaled(design.X), Scaled(design.Y)};
}

TSize DesignScale::Scaled(TSize design) const {
  return {Scaled(design.Width), Scaled(design.Height)};
}

TBounds DesignScale::Scaled(const TBounds& design) const {
  // The far edges in 64 bits: Left + Width may lie past an int's range.
  auto size = [this](int start, int extent) {
    std::int64_t end = Proportion(std::int64_t{start} + extent, dpi_, kDesignDpi);
    return static_cast<int>(std::clamp<std::int64_t>(end - Scaled(start), 0, INT_MAX));
  };
  return {Scaled(design.Left), Scaled(design.Top), size(design.Left, design.Width),
          size(design.Top, design.Height)};
}
