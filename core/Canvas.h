// The canvas of an image control, and its pen, brush and font.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Color.h"
#include "DrawnLabels.h"
#include "Geometry.h"
#include "Platform.h"

struct TBrush {
  TColor Color = clWhite;
};

// The default font: the one the platform shows plain text in, normal weight; each back end
// chooses it. Only its colour is ours.
struct TFont {
  TColor Color = clBlack;
};

// Drawing state and operations on one surface. Pen, brush and font settings stay until changed;
// every drawing operation reports a change so that the control can ask for a repaint.
class TCanvas {
 public:
  TCanvas(std::unique_ptr<platform::Surface> surface, std::function<void()> onChange);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPoint PenPos() const { return penPos_; }
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void TextOut(int X, int Y, std::string_view Text);
  TSize TextExtent(const std::string& Text);

  platform::Surface& Surface() { return *surface_; }
  // The labels still to be seen on the surface, in the order drawn; none while it cannot draw.
  std::vector<TDrawnLabel> VisibleLabels();

 private:
  platform::Surface& DrawingSurface();

  std::unique_ptr<platform::Surface> surface_;
  std::function<void()> onChange_;
  TPoint penPos_;
  TDrawnLabels labels_;
};
