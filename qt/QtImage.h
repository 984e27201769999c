// The Qt image control.
#pragma once

#include <QWidget>

#include "QtSurface.h"
#include "core/Platform.h"

// Paints its picture at its top-left corner, unscaled; with none, the window shows through.
class QtImage final : public QWidget, public platform::Image {
 public:
  QtImage(QWidget* window, const TBounds& bounds);

  void SetPicture(platform::Surface* picture) override;
  void Invalidate() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtSurface* picture_ = nullptr;
  // A picture reports every drawing operation; one request per repaint is all Qt needs.
  bool repaintRequested_ = false;
};
