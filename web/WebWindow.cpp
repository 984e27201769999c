// The window, its buttons and its image control as elements of the page.
#include "WebWindow.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <vector>

#include "WebPage.h"
#include "WebSurface.h"

namespace {

// The page keeps the address of onClick_ and hands it back to coordinates_click on each click, so
// a button must stay at one address for as long as its control exists; copying is deleted for that
// reason.
class WebButton final : public platform::Button {
 public:
  WebButton(int window, const platform::ButtonParams& params) : onClick_(params.onClick) {
    const TBounds& b = params.bounds;
    handle_ = coordinates_button_new(window, params.caption.c_str(), b.Left, b.Top, b.Width,
                                     b.Height, &onClick_);
  }
  ~WebButton() override { coordinates_control_free(handle_); }
  WebButton(const WebButton&) = delete;
  WebButton& operator=(const WebButton&) = delete;

 private:
  std::function<void()> onClick_;
  int handle_;
};

class WebImage final : public platform::Image {
 public:
  // The page is given a pointer to the repaint flag inside this object and writes through it, so
  // the image must not move while its control exists.
  WebImage(int window, const TBounds& b)
      : handle_(coordinates_image_new(window, b.Left, b.Top, b.Width, b.Height,
                                      RepaintRequestedFlag())) {
    Live().push_back(this);
  }
  ~WebImage() override {
    // Leaves the list first, so that PublishImageTexts cannot reach an image whose control is
    // gone.
    std::erase(Live(), this);
    coordinates_control_free(handle_);
  }
  WebImage(const WebImage&) = delete;
  WebImage& operator=(const WebImage&) = delete;

  void SetPicture(platform::Surface* picture) override {
    // A null picture, or a surface that is not a WebSurface, gives null here and reaches the page
    // as handle 0.
    auto* surface = dynamic_cast<WebSurface*>(picture);
    coordinates_image_set_picture(handle_, surface ? surface->Handle() : 0);
    textStale_ = true;
    Invalidate();
  }
  void SetAccessibleText(std::function<platform::AccessibleText()> describe) override {
    describe_ = std::move(describe);
  }

  void Announce() override {
    announce_ = true;
    // Lets PublishText past its first check even when the picture has not changed since the last
    // one.
    textStale_ = true;
  }

  // Hands the page the name and description of what the picture now shows, where it changed,
  // and the announcement asked for since.
  void PublishText() {
    // Without a describe_ the flags stay set, so a text source set later is still asked at the
    // next call.
    if (!textStale_ || !describe_) return;
    textStale_ = false;
    platform::AccessibleText text = describe_();
    // Three repaints that leave name and description alike send them once; an announcement is
    // still made, since it is checked separately below.
    if (text.name != published_.name || text.description != published_.description) {
      published_ = text;
      coordinates_image_describe(handle_, text.name.data(), text.name.size(),
                                 text.description.data(), text.description.size());
    }
    if (!announce_) return;
    // Two Announce calls before one PublishText are read out once, with the name alone.
    announce_ = false;
    coordinates_image_announce(handle_, text.name.data(), text.name.size());
  }

  // Holds plain pointers, owning nothing; constructor and destructor keep it in step with the
  // images that exist.
  static std::vector<WebImage*>& Live() {
    static std::vector<WebImage*> images;
    return images;
  }

 private:
  // The page clears the repaint flag in place as it repaints.
  void RequestRepaint() override {
    textStale_ = true;
    coordinates_image_invalidate(handle_);
  }

  int handle_;
  bool textStale_ = false;
  bool announce_ = false;
  platform::AccessibleText published_;
  std::function<platform::AccessibleText()> describe_;
};

}  // namespace

// The page calls this once a handler that drew has returned, never while one is suspended.
extern "C" EMSCRIPTEN_KEEPALIVE void coordinates_describe_images() {
  web::PublishImageTexts();
}

namespace web {
void PublishImageTexts() {
  // A describe_ callback must not create or destroy an image: that would change the vector during
  // this loop.
  for (WebImage* image : WebImage::Live()) image->PublishText();
}
}  // namespace web

WebWindow::WebWindow(const platform::WindowParams& params)
    : handle_(coordinates_window_new(params.caption.c_str(), params.clientSize.Width,
                                     params.clientSize.Height)) {}

WebWindow::~WebWindow() {
  coordinates_window_free(handle_);
}

std::unique_ptr<platform::Button> WebWindow::CreateButton(const platform::ButtonParams& params) {
  return std::make_unique<WebButton>(handle_, params);
}

std::unique_ptr<platform::Image> WebWindow::CreateImage(const TBounds& bounds) {
  return std::make_unique<WebImage>(handle_, bounds);
}

void WebWindow::Show() {
  coordinates_window_show(handle_);
}
