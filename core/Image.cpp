// The image control: its picture, its canvas and its native control.
#include "Image.h"

#include <string>

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    // The callback holds this object's address, so the image must stay where it is while the
    // canvas lives.
    canvas_ =
        std::make_unique<TCanvas>(platform::CreateSurface({Width, Height}), [this] { Changed(); });
    // The canvas and the native control may come in either order; whichever is made second
    // connects the picture, here or in CreateHandle.
    if (handle_) handle_->SetPicture(&canvas_->Surface());
  }
  return *canvas_;
}

void TImage::CreateHandle(platform::Window& window, TEventBoundary& /*events*/) {
  handle_ = window.CreateImage(BoundsRect());
  handle_->SetAccessibleText([this] { return Accessible(); });
  if (canvas_) handle_->SetPicture(&canvas_->Surface());
}

void TImage::Changed() {
  drawnOn_ = true;
  if (handle_) handle_->Invalidate();
}

void TImage::AnnounceChanges() {
  if (!drawnOn_) return;
  drawnOn_ = false;
  if (handle_) handle_->Announce();
}

platform::AccessibleText TImage::Accessible() {
  platform::AccessibleText text;
  if (!canvas_) return text;
  for (const TDrawnLabel& label : canvas_->VisibleLabels()) {
    // Labels "A" at (0, 0) and "B" at (8, 0) give the name "A, B" and the description "A (0, 0); B
    // (8, 0)".
    const char* separator = text.name.empty() ? "" : ", ";
    text.name += separator + label.Text;
    text.description += (text.description.empty() ? "" : "; ") + label.Text + " (" +
                        std::to_string(label.Cell.Left) + ", " + std::to_string(label.Cell.Top) +
                        ")";
  }
  return text;
}
