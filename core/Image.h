// The image control.
#pragma once

#include <memory>

#include "Canvas.h"
#include "Control.h"

// Shows a picture at its top-left corner, unscaled and opaque; never takes the focus.
class TImage : public TControl {
 public:
  // The first use gives the control a black picture of its own size; later uses return the same
  // canvas on the same picture, whatever happens to the control's size.
  TCanvas& Canvas();
  bool HasPicture() const { return canvas_ != nullptr; }

  void CreateHandle(platform::Window& window, TEventBoundary& events) override;

  // What a screen reader says of the control: the labels to be seen on its picture, as a name
  // (their texts) and a description (each text with its cell's top-left corner).
  platform::AccessibleText Accessible();
  // Announces the picture once when it was drawn on since the last announcement.
  void AnnounceChanges() override;

 private:
  void Changed();

  bool drawnOn_ = false;  // since the last announcement
  std::unique_ptr<TCanvas> canvas_;
  std::unique_ptr<platform::Image> handle_;  // freed before the picture it shows
};
