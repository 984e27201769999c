// The window as the page's client area element, with native buttons and a canvas for the image.
#pragma once

#include <functional>

#include "core/Platform.h"

class WebWindow final : public platform::Window {
 public:
  explicit WebWindow(const platform::WindowParams& params);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  std::unique_ptr<platform::Button> CreateButton(const platform::ButtonParams& params) override;
  std::unique_ptr<platform::Image> CreateImage(const TBounds& bounds) override;
  void Show() override;

 private:
  int handle_;
};

namespace web {
// Hands the page each image's screen-reader text where its picture has changed: once a handler
// that drew has returned, and before the error dialog waits.
void PublishImageTexts();
}  // namespace web
