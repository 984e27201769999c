// The canvas: drawing operations with the pen, brush and font it holds.
#include "Canvas.h"

#include "Exception.h"
#include "FrameRule.h"

// labels_ takes its size from surface_, as the parameter has already been moved from; surface_
// must therefore stay declared before labels_.
TCanvas::TCanvas(std::unique_ptr<platform::Surface> surface, std::function<void()> onChange)
    : surface_(std::move(surface)), onChange_(std::move(onChange)), labels_(surface_->Size()) {}

platform::Surface& TCanvas::DrawingSurface() {
  // Throws before a caller has changed labels_ or penPos_, so a refused drawing leaves no trace in
  // either.
  if (!surface_->CanDraw()) throw EInvalidOperation("Canvas does not allow drawing");
  return *surface_;
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  DrawRectangle(DrawingSurface(), X1, Y1, X2, Y2, Pen, Brush.Color);
  labels_.Filled(X1, Y1, X2, Y2);
  if (onChange_) onChange_();
}

void TCanvas::MoveTo(int X, int Y) {
  penPos_ = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
  DrawingSurface().Line(penPos_, {X, Y}, Pen);
  // The next line starts here: MoveTo(10, 10), LineTo(50, 10), LineTo(50, 40) draws two joined
  // lines.
  penPos_ = {X, Y};
  if (onChange_) onChange_();
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
  DrawingSurface().Text({X, Y}, Text, Font.Color, Brush.Color);
  labels_.Drawn({X, Y}, Text);
  if (onChange_) onChange_();
}

TSize TCanvas::TextExtent(const std::string& Text) {
  return DrawingSurface().TextExtent(Text);
}

std::vector<TDrawnLabel> TCanvas::VisibleLabels() {
  // Tested here because DrawingSurface would throw instead of giving an empty list.
  if (!surface_->CanDraw()) return {};
  return labels_.Visible([this](std::string_view text) { return surface_->TextExtent(text); });
}
