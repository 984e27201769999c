// The Qt top-level window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/Platform.h"

// The top-level window. Its controls are children that the core frees before the window.
class QtWindow final : public platform::Window {
 public:
  explicit QtWindow(const platform::WindowParams& params);
  ~QtWindow() override;

  std::unique_ptr<platform::Button> CreateButton(const platform::ButtonParams& params) override;
  std::unique_ptr<platform::Image> CreateImage(const TBounds& bounds) override;
  void Show() override;

 private:
  class Widget;
  std::unique_ptr<Widget> widget_;
  QPointer<QWidget> firstButton_;
};
