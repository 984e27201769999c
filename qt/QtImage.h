// The Qt image control.
#pragma once

#include <QWidget>
#include <functional>

#include "QtSurface.h"
#include "core/Platform.h"

// What the image last announced: a hidden child that screen readers hear as a notification
// shown (Qt 6.4 has no announcement event; see qt/QtAccessible.cpp).
class QtAnnouncement final : public QWidget {
 public:
  explicit QtAnnouncement(QWidget* image) : QWidget(image) { hide(); }
  QString text;
};

// Paints its picture at its top-left corner, one picture pixel per logical pixel (scaled as
// qt/ScaledPicture.h says on a high-DPI screen); with none, the window shows through.
class QtImage final : public QWidget, public platform::Image {
 public:
  QtImage(QWidget* window, const TBounds& bounds);

  void SetPicture(platform::Surface* picture) override;
  void SetAccessibleText(std::function<platform::AccessibleText()> describe) override;
  void Announce() override;

  platform::AccessibleText Describe() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Qt paints after the current event of its own accord.
  void RequestRepaint() override;

 private:
  QtSurface* picture_ = nullptr;
  std::function<platform::AccessibleText()> describe_;
  QtAnnouncement* announcement_;  // a child: Qt frees it
};
