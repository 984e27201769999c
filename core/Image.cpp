// The image control: its picture, its canvas and its native control.
#include "Image.h"

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    canvas_ =
        std::make_unique<TCanvas>(platform::CreateSurface({Width, Height}), [this] { Changed(); });
    if (handle_) handle_->SetPicture(&canvas_->Surface());
  }
  return *canvas_;
}

void TImage::CreateHandle(platform::Window& window) {
  handle_ = window.CreateImage(BoundsRect());
  if (canvas_) handle_->SetPicture(&canvas_->Surface());
}

void TImage::Changed() {
  if (handle_) handle_->Invalidate();
}
