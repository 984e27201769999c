// The factor at which the form's 96-DPI design is shown.
#include "DesignScale.h"

#include "WinApi.h"

DesignScale DesignScale::OfScreen() {
  HDC screen = GetDC(nullptr);
  if (!screen) return {};
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return DesignScale(dpi);
}

int DesignScale::Scaled(int designPixels) const {
  // MulDiv rounds to the nearest integer: at 120 DPI, 5 design pixels become 6.25, shown as 6.
  return MulDiv(designPixels, dpi_, kDesignDpi);
}

int DesignScale::Unscaled(int shownPixels) const {
  return MulDiv(shownPixels, kDesignDpi, dpi_);
}

TPoint DesignScale::Scaled(TPoint design) const {
  return {Scaled(design.X), Scaled(design.Y)};
}

TSize DesignScale::Scaled(TSize design) const {
  return {Scaled(design.Width), Scaled(design.Height)};
}

TBounds DesignScale::Scaled(const TBounds& design) const {
  // Scales edges, not sizes, so that neighbours sharing an edge still meet. At 120 DPI, left 2 and
  // width 2 give edges 3 and 5, so width 2; scaling the width alone would give 3.
  int left = Scaled(design.Left);
  int top = Scaled(design.Top);
  return {left, top, Scaled(design.Left + design.Width) - left,
          Scaled(design.Top + design.Height) - top};
}
